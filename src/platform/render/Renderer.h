#pragma once
// Draws display trees with SDL_Renderer + SDL_RenderGeometry: one call per run of quads sharing a texture
// and blend mode. Works on a window's renderer and on a software renderer over a surface (headless runs,
// screenshots). Textures are uploaded on first use and kept in Texture::backend.
#include <SDL.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/render/BatchBuilder.h"
#include "platform/render/Viewport.h"

namespace pf {

class Renderer {
public:
    // Draws through `sdl`, which must outlive this object.
    explicit Renderer(SDL_Renderer* sdl);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer* sdl() const { return sdl_; }

    // Clears the output, fits the stage into it (letterboxed) and draws the main root, then the overlay.
    // The caller presents.
    void drawStage(Stage& stage);
    // The fitting of the last drawStage (window to stage coordinates for pointer input).
    const Viewport& viewport() const { return viewport_; }
    // Calls of the last frame that drew quads.
    size_t lastBatchCount() const { return lastBatches_; }

    // Draws a software frame of the stage at its own size.
    static Bitmap renderToBitmap(Stage& stage);

private:
    struct Offscreen;
    SDL_Texture* textureFor(const Texture& root);
    void execute(const BatchBuilder& b);
    void drawBatch(const BatchBuilder& b, const DrawCommand& c);
    SDL_Texture* acquire(int w, int h, int access);
    void composite(const DrawCommand& c, SDL_Texture* picture);
    void setTarget(SDL_Texture* t);
    SDL_BlendMode sdlBlend(BlendMode m) const;
    // Software renderers only: fills split_ with the quads cut into a grid when any is too large.
    bool splitLargeQuads(const SDL_Vertex* vertices, size_t quads);
    void drawSplit(SDL_Texture* tex);

    SDL_Renderer* sdl_;
    BatchBuilder builder_;
    Viewport viewport_;
    std::vector<int> indices_;
    bool software_ = false;
    std::vector<SDL_Vertex> split_;
    std::vector<std::weak_ptr<void>> uploads_;
    // Copies of textures whose backend slot another live renderer holds (a screenshot taken while the
    // window draws), by texture id; freed with this renderer.
    std::unordered_map<uint64_t, SDL_Texture*> side_;
    std::vector<std::unique_ptr<Offscreen>> offscreens_;
    std::vector<SDL_Texture*> targetStack_;
    std::vector<uint32_t> readback_;
    SDL_Rect clip_{};
    SDL_BlendMode screenMode_ = SDL_BLENDMODE_ADD;
    SDL_BlendMode premultipliedMode_ = SDL_BLENDMODE_INVALID;
    SDL_BlendMode premultipliedAdd_ = SDL_BLENDMODE_INVALID;
    SDL_BlendMode silhouetteMode_ = SDL_BLENDMODE_INVALID;
    SDL_BlendMode lighten_ = SDL_BLENDMODE_INVALID, darken_ = SDL_BLENDMODE_INVALID;
    size_t lastBatches_ = 0;
    uint64_t frame_ = 0;
};

} // namespace pf
