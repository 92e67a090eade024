#pragma once
// The renderer's CPU side: walks a display tree and turns it into vertex arrays batched by texture and
// blend mode, plus the begin/end marks of filtered subtrees. Submission is the Renderer's job. Nothing is
// allocated per frame once the arrays have grown to the scene's size.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Image.h"

namespace pf {

class Filter;

struct DrawCommand {
    enum class Type : uint8_t { Batch, BeginFilter, EndFilter };
    Type type = Type::Batch;
    BlendMode blend = BlendMode::Normal;
    const Texture* texture = nullptr; // root texture of a batch
    uint32_t firstVertex = 0, vertexCount = 0;
    // Filters: the area in the current target's pixels, the offscreen size, the composite alpha.
    std::shared_ptr<Filter> filter;
    int x = 0, y = 0, w = 0, h = 0;
    int targetWidth = 0, targetHeight = 0;
    float alpha = 1;
};

class BatchBuilder {
public:
    // Starts a frame: `clip` is the area of the target that can be seen, in target pixels, and
    // `pixelScale` the target pixels per stage pixel (the letterbox scale).
    void begin(const Rect& clip, float pixelScale);
    // Appends a tree drawn with `base` (root's parent space to target pixels).
    void add(const DisplayObject& root, const Matrix& base, float alpha = 1);

    // One textured quad (corners in local space under `m`); for custom kinds such as text. The builder
    // holds the texture until the next begin(), so a font page replaced later in the frame stays valid.
    void addQuad(const TexturePtr& texture, BlendMode blend, const Matrix& m, float x0, float y0, float x1,
                 float y1, float u0, float v0, float u1, float v1, SDL_Color color);

    // For child painters: a child drawn by the ordinary walk under its container's world, alpha and blend.
    void addChild(const DisplayObject& child, const Matrix& parentWorld, float parentAlpha,
                  BlendMode parentBlend) {
        walk(child, parentWorld, parentAlpha, parentBlend);
    }
    // For child painters: the quad an image with this geometry, tint and texture root draws under `w`
    // (alpha and blend already resolved), exactly as the walk would draw it.
    [[gnu::always_inline]] void addImageQuad(const Texture* root, const Image::Geometry& g, const Matrix& w,
                                             float alpha, uint32_t rgb, BlendMode blend) {
        const SDL_Color col{uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb),
                            uint8_t(alpha * 255.0f + 0.5f)};
        SDL_Vertex* v = quadFor(root, blend);
        const float ax0 = w.a * g.x0, ax1 = w.a * g.x1, bx0 = w.b * g.x0, bx1 = w.b * g.x1;
        const float cy0 = w.c * g.y0 + w.tx, cy1 = w.c * g.y1 + w.tx, dy0 = w.d * g.y0 + w.ty,
                    dy1 = w.d * g.y1 + w.ty;
        v[0] = SDL_Vertex{{ax0 + cy0, bx0 + dy0}, col, {g.u0, g.v0}};
        v[1] = SDL_Vertex{{ax1 + cy0, bx1 + dy0}, col, {g.u1, g.v0}};
        v[2] = SDL_Vertex{{ax1 + cy1, bx1 + dy1}, col, {g.u1, g.v1}};
        v[3] = SDL_Vertex{{ax0 + cy1, bx0 + dy1}, col, {g.u0, g.v1}};
    }

    const SDL_Vertex* vertices() const { return vertices_.data(); }
    uint32_t vertexCount() const { return count_; }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    size_t batchCount() const;

private:
    void walk(const DisplayObject& o, const Matrix& parentWorld, float parentAlpha, BlendMode parentBlend);
    void content(const DisplayObject& o, const Matrix& world, float alpha, BlendMode blend);
    void filtered(const DisplayObject& o, const Matrix& world, float alpha, BlendMode blend);
    SDL_Vertex* quadFor(const Texture* root, BlendMode blend) {
        if (lastBatch_ < 0 || curTexture_ != root || curBlend_ != blend) startBatch(root, blend);
        commands_[size_t(lastBatch_)].vertexCount += 4;
        if (count_ + 4 > vertices_.size()) grow();
        SDL_Vertex* v = &vertices_[count_];
        count_ += 4;
        return v;
    }
    void startBatch(const Texture* root, BlendMode blend);
    void grow();

    std::vector<SDL_Vertex> vertices_;
    uint32_t count_ = 0;
    std::vector<DrawCommand> commands_;
    long lastBatch_ = -1;
    const Texture* curTexture_ = nullptr;
    BlendMode curBlend_ = BlendMode::Normal;
    std::vector<TexturePtr> keepAlive_;
    std::vector<Rect> clips_;
    std::vector<float> pixelScales_;
};

} // namespace pf
