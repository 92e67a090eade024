/*
 * Flattens display trees into four-vertex quads plus an ordered command list. begin() resets the
 * frame, then each add() sends its tree through walk(), which resolves visibility, alpha, matrix
 * and blend, and on to content(), which draws one node and recurses into its children. Filtered
 * nodes detour through filtered(), which brackets their content between two marks and lays it out
 * in the pixels of an offscreen picture. Quads go through quadFor(), which extends the open batch
 * while texture root and blend stay the same, so paint order is kept and only neighbours merge.
 */
#include "platform/render/BatchBuilder.h"

#include <algorithm>
#include <cmath>

#include "platform/display/ChildPainter.h"
#include "platform/display/Filter.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/WhitePixel.h"

namespace pf {

namespace {
// Alpha is expected in 0..1 and is rounded rather than truncated: 0xFF8000 at 0.5 gives (255, 128,
// 0, 128).
inline SDL_Color colorOf(uint32_t rgb, float alpha) {
    return SDL_Color{uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), uint8_t(alpha * 255.0f + 0.5f)};
}
} // namespace

void BatchBuilder::begin(const Rect& clip, float pixelScale) {
    // Only the counter is reset; the vertex array keeps its size and is overwritten from the
    // start.
    count_ = 0;
    commands_.clear();
    keepAlive_.clear();
    lastBatch_ = -1;
    curTexture_ = nullptr;
    // The bottom entries describe the frame's own target. filtered() reads the back of both
    // stacks, so begin() has to run before any tree is added.
    clips_.assign(1, clip);
    pixelScales_.assign(1, pixelScale);
}

void BatchBuilder::add(const DisplayObject& root, const Matrix& base, float alpha) {
    walk(root, base, alpha, BlendMode::Normal);
}

size_t BatchBuilder::batchCount() const {
    return size_t(std::count_if(commands_.begin(), commands_.end(),
                                [](const DrawCommand& c) { return c.type == DrawCommand::Type::Batch; }));
}

void BatchBuilder::grow() {
    // Doubling from at least 4096 always makes room for the four vertices quadFor() needs.
    // Resizing can move the array, so a pointer from quadFor() holds only until the next quad is
    // requested.
    vertices_.resize(std::max<size_t>(4096, vertices_.size() * 2));
}

void BatchBuilder::startBatch(const Texture* root, BlendMode blend) {
    DrawCommand c;
    c.type = DrawCommand::Type::Batch;
    c.texture = root;
    c.blend = blend;
    // quadFor() calls this before advancing count_, so this is the index of the batch's first
    // vertex.
    c.firstVertex = count_;
    commands_.push_back(std::move(c));
    lastBatch_ = long(commands_.size()) - 1;
    curTexture_ = root;
    curBlend_ = blend;
}

void BatchBuilder::walk(const DisplayObject& o, const Matrix& pw, float pa, BlendMode pb) {
    // Hidden and transparent subtrees cost nothing.
    if (!o.visible_ || o.alpha_ <= 0) return;
    float alpha = pa * o.alpha_;
    Matrix world = pw * o.transformationMatrix();
    // Auto takes the blend the parent resolved to, so a mode set on a container reaches down until
    // a descendant sets its own.
    BlendMode blend = o.blendMode_ == BlendMode::Auto ? pb : o.blendMode_;
    if (o.filtered_)
        filtered(o, world, alpha, blend);
    else
        content(o, world, alpha, blend);
}

void BatchBuilder::content(const DisplayObject& o, const Matrix& w, float alpha, BlendMode blend) {
    switch (o.kind_) {
    case DisplayObject::Kind::Container: {
        // A child painter replaces the loop below entirely; it gets the resolved world, alpha and
        // blend.
        if (o.extras_ && o.extras_->childPainter) {
            o.extras_->childPainter->paintChildren(*this, static_cast<const Sprite&>(o), w, alpha, blend);
            break;
        }
        const auto& kids = static_cast<const Sprite&>(o).children_;
        const size_t n = kids.size();
        for (size_t i = 0; i < n; ++i) {
            // Big layers (bullets) would otherwise wait on one memory miss after another. Fetch the
            // child sixteen ahead (its three lines: walked fields, transform and children, position), and
            // for the one eight ahead, whose lines have arrived by now, its first child (an entity's
            // image: walked fields, position, content).
            if (i + 16 < n) {
                if (const DisplayObject* ahead = kids[i + 16]) {
                    const char* p = reinterpret_cast<const char*>(ahead);
                    __builtin_prefetch(p);
                    __builtin_prefetch(p + 64);
                    __builtin_prefetch(p + 128);
                }
            }
            if (i + 8 < n) {
                const DisplayObject* near = kids[i + 8];
                if (near && near->kind_ == DisplayObject::Kind::Container) {
                    const auto& sub = static_cast<const Sprite*>(near)->children_;
                    if (!sub.empty() && sub[0]) {
                        const char* p = reinterpret_cast<const char*>(sub[0]);
                        __builtin_prefetch(p);
                        __builtin_prefetch(p + 128);
                        __builtin_prefetch(p + 192);
                    }
                }
            }
            if (const DisplayObject* c = kids[i]) walk(*c, w, alpha, blend);
        }
        break;
    }
    case DisplayObject::Kind::Image: {
        const auto& im = static_cast<const Image&>(o);
        const Texture* tex = im.texture().get();
        if (!tex) break;
        // Batches are keyed by the root, so images cut from one atlas can share a batch.
        const Texture* root = &tex->root();
        if (root->disposed()) break;
        addImageQuad(root, im.geometry(), w, alpha, im.color(), blend);
        break;
    }
    case DisplayObject::Kind::Quad: {
        const auto& q = static_cast<const Quad&>(o);
        const Texture* root = whitePixelTexture().get();
        SDL_Vertex* v = quadFor(root, blend);
        float qw = q.quadWidth(), qh = q.quadHeight();
        Point p0 = w.apply(0, 0), p1 = w.apply(qw, 0), p2 = w.apply(qw, qh), p3 = w.apply(0, qh);
        // Corners in the quad's order: top left, top right, bottom left, bottom right.
        v[0] = SDL_Vertex{{p0.x, p0.y}, colorOf(q.vertexColor(0), alpha), {0.5f, 0.5f}};
        v[1] = SDL_Vertex{{p1.x, p1.y}, colorOf(q.vertexColor(1), alpha), {0.5f, 0.5f}};
        // Vertices run around the quad, so the third one is bottom right and takes colour 3, and
        // the fourth is bottom left and takes colour 2.
        v[2] = SDL_Vertex{{p2.x, p2.y}, colorOf(q.vertexColor(3), alpha), {0.5f, 0.5f}};
        v[3] = SDL_Vertex{{p3.x, p3.y}, colorOf(q.vertexColor(2), alpha), {0.5f, 0.5f}};
        break;
    }
    case DisplayObject::Kind::Custom:
        o.emitQuads(*this, w, alpha, blend);
        break;
    }
}

void BatchBuilder::filtered(const DisplayObject& o, const Matrix& world, float alpha, BlendMode blend) {
    Rect b = o.boundsIn(world);
    const Rect clip = clips_.back();
    // The visible part of the bounds, widened to whole pixels: x 10.4 with width 20.3 covers 10 to
    // 31, so w is 21.
    int x0 = int(std::floor(std::max(b.x, clip.x)));
    int y0 = int(std::floor(std::max(b.y, clip.y)));
    int x1 = int(std::ceil(std::min(b.x + b.width, clip.x + clip.width)));
    int y1 = int(std::ceil(std::min(b.y + b.height, clip.y + clip.height)));
    // Leaving before any command is pushed keeps the begin and end marks paired.
    if (x1 <= x0 || y1 <= y0) return;
    int w = x1 - x0, h = y1 - y0;
    // Offscreen pixels per target pixel. Pixelate shrinks the picture until one of its pixels
    // stands for one block: size 8 at pixel scale 2 gives 1/16, and a width of 100 becomes 7.
    float s = 1;
    if (o.filter()->type() == Filter::Type::Pixelate)
        s = 1.0f / (float(static_cast<const PixelateFilter&>(*o.filter()).pixelSize()) * pixelScales_.back());
    int tw = std::max(1, int(std::ceil(float(w) * s))), th = std::max(1, int(std::ceil(float(h) * s)));
    // Taken from the rounded-up size so the area fills the picture exactly: 7/100 here, not 1/16.
    float sx = float(tw) / float(w), sy = float(th) / float(h);

    DrawCommand beginCmd;
    beginCmd.type = DrawCommand::Type::BeginFilter;
    beginCmd.filter = o.filter();
    beginCmd.x = x0;
    beginCmd.y = y0;
    beginCmd.w = w;
    beginCmd.h = h;
    beginCmd.targetWidth = tw;
    beginCmd.targetHeight = th;
    commands_.push_back(beginCmd);
    // Closes the batch: a later quad added to it would be drawn before the mark, into the wrong
    // target.
    lastBatch_ = -1;

    clips_.push_back(Rect{0, 0, float(tw), float(th)});
    pixelScales_.push_back(pixelScales_.back() * sx);
    // Applied right to left: into target pixels, then the area's corner to the origin, then the
    // shrink.
    Matrix inner = Matrix::scaling(sx, sy) * Matrix::translation(float(-x0), float(-y0)) * world;
    // The object's alpha and blend wait for the end mark, so overlapping children fade as one
    // picture instead of showing through each other.
    content(o, inner, 1, BlendMode::Normal);
    clips_.pop_back();
    pixelScales_.pop_back();

    DrawCommand endCmd = beginCmd;
    endCmd.type = DrawCommand::Type::EndFilter;
    endCmd.alpha = alpha;
    endCmd.blend = blend;
    commands_.push_back(std::move(endCmd));
    lastBatch_ = -1;
}

void BatchBuilder::addQuad(const TexturePtr& texture, BlendMode blend, const Matrix& m, float x0, float y0,
                           float x1, float y1, float u0, float v0, float u1, float v1, SDL_Color color) {
    if (!texture) return;
    const Texture* root = &texture->root();
    if (root->disposed()) return;
    if (keepAlive_.empty() || keepAlive_.back() != texture) keepAlive_.push_back(texture);
    SDL_Vertex* v = quadFor(root, blend);
    Point p0 = m.apply(x0, y0), p1 = m.apply(x1, y0), p2 = m.apply(x1, y1), p3 = m.apply(x0, y1);
    v[0] = SDL_Vertex{{p0.x, p0.y}, color, {u0, v0}};
    v[1] = SDL_Vertex{{p1.x, p1.y}, color, {u1, v0}};
    v[2] = SDL_Vertex{{p2.x, p2.y}, color, {u1, v1}};
    v[3] = SDL_Vertex{{p3.x, p3.y}, color, {u0, v1}};
}

} // namespace pf
