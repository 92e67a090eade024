/*
 * Plays a BatchBuilder's command list on an SDL renderer. drawStage() clears the target, fits the
 * stage into it, has the builder walk the root and the overlay, and hands the result to execute().
 * Batches go through drawBatch(), which uploads textures on first use; filter marks redirect
 * drawing into pooled offscreen pictures, and a stack of targets lets filters nest. The
 * constructor probes which custom blend modes the device accepts, and that decides whether a
 * finished picture is composited directly or read back and converted on the CPU. renderToBitmap()
 * runs the same path on a temporary software renderer.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/display/Filter.h"

namespace pf {

namespace {

// The two triangles of quad vertices v..v+3, split along the top-right to bottom-left diagonal: SDL's
// software renderer turns quads split the other way into plain copies, which lose the add and multiply
// blend modes.
void writeQuadIndices(int* i, int v) {
    // For v = 4 this gives 4, 5, 7 and 5, 6, 7; the shared edge runs from corner 1 to corner 3.
    i[0] = v;
    i[1] = v + 1;
    i[2] = v + 3;
    i[3] = v + 1;
    i[4] = v + 2;
    i[5] = v + 3;
}
// What Texture::backend holds. The renderer that made it destroys the SDL texture if it goes first.
struct Uploaded {
    SDL_Texture* tex = nullptr;
    ~Uploaded() {
        if (tex) SDL_DestroyTexture(tex);
    }
};

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
} // namespace

// One pooled render picture. It is matched by exact size and access, is taken for the rest of the
// frame once acquired, and is dropped after going unused for a while.
struct Renderer::Offscreen {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0, access = 0;
    uint64_t lastFrame = 0;
    bool inUse = false;
    ~Offscreen() {
        if (tex) SDL_DestroyTexture(tex);
    }
};

Renderer::Renderer(SDL_Renderer* sdl) : sdl_(sdl) {
    SDL_RendererInfo info{};
    // If the query fails the device counts as hardware, so large quads are not split.
    software_ = SDL_GetRendererInfo(sdl_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // Screen (1 - (1 - s)(1 - d) = s + d(1 - s)) needs a custom blend mode. With straight colours the
    // source term can take the alpha but the destination term cannot, so it is exact for opaque pixels and
    // a little darker on soft edges. The software renderer has no custom modes: there screen falls back
    // to add, the nearest it can do (brighter where both are bright).
    SDL_BlendMode screen = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR, SDL_BLENDOPERATION_ADD,
        SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    // Offscreen pictures hold premultiplied colour; drawing them back exactly needs (1, 1 - srcAlpha).
    SDL_BlendMode premul = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // Adds the premultiplied colour and leaves the alpha of what lies below unchanged.
    SDL_BlendMode premulAdd =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    // Brightness on the GPU: a white quad drawn with these factors turns a premultiplied picture into its
    // white silhouette (colour = alpha), which is then added to (or taken from) what lies below.
    SDL_BlendMode silhouette =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_DST_ALPHA, SDL_BLENDFACTOR_ZERO, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    // Reverse subtract is what lies below minus the source, so the silhouette takes light away;
    // the alpha below is kept.
    SDL_BlendMode darken =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_REV_SUBTRACT,
                                   SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    // Support is only known by trying, so each mode is set on a throwaway 1x1 texture. A refused
    // mode leaves its field at its initial value, and execute() checks for SDL_BLENDMODE_INVALID
    // before relying on one.
    if (SDL_Texture* probe =
            SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1)) {
        if (SDL_SetTextureBlendMode(probe, screen) == 0) screenMode_ = screen;
        // Both are needed together, because the direct path picks one or the other by the object's
        // blend.
        if (SDL_SetTextureBlendMode(probe, premul) == 0 && SDL_SetTextureBlendMode(probe, premulAdd) == 0) {
            premultipliedMode_ = premul;
            premultipliedAdd_ = premulAdd;
            // The silhouette is drawn with a filled rectangle, not a texture, so it is the draw
            // blend mode that has to accept it.
            if (SDL_SetRenderDrawBlendMode(sdl_, silhouette) == 0) silhouetteMode_ = silhouette;
            lighten_ = premulAdd;
            if (SDL_SetTextureBlendMode(probe, darken) == 0) darken_ = darken;
        }
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
        SDL_DestroyTexture(probe);
    }
}

// Has to run while the SDL renderer is still alive, since the textures belong to it. The SDL
// renderer itself is not destroyed here.
Renderer::~Renderer() {
    offscreens_.clear();
    for (auto& [id, t] : side_) SDL_DestroyTexture(t);
    for (auto& w : uploads_) {
        if (auto p = w.lock()) {
            auto* u = static_cast<Uploaded*>(p.get());
            if (u->tex) SDL_DestroyTexture(u->tex);
            // The Texture may outlive this renderer and still hold the Uploaded; with a null
            // pointer its destructor does not destroy the SDL texture a second time.
            u->tex = nullptr;
        }
    }
}

SDL_BlendMode Renderer::sdlBlend(BlendMode m) const {
    switch (m) {
    case BlendMode::Add:
        return SDL_BLENDMODE_ADD;
    case BlendMode::Screen:
        return screenMode_;
    // Straight-alpha multiply: s*d + d*(1 - sa), the usual multiply for opaque sources.
    case BlendMode::Multiply:
        return SDL_BLENDMODE_MUL;
    default:
        return SDL_BLENDMODE_BLEND;
    }
}

// Returns the SDL texture for a root, uploading its bitmap on first use, or null when there is
// nothing to upload or creation fails; drawBatch() then skips the batch. A root has one backend
// slot, owned by the renderer that filled it.
SDL_Texture* Renderer::textureFor(const Texture& root) {
    if (root.backendOwner == this && root.backend) {
        if (auto* u = static_cast<Uploaded*>(root.backend.get()); u->tex) return u->tex;
    }
    const Bitmap& bmp = root.bitmap();
    if (bmp.empty()) return nullptr;
    // True when another renderer holds a live upload, as when renderToBitmap() draws a stage
    // already shown on screen. An SDL texture works only with its own renderer, so this one keeps
    // a private copy in side_, keyed by the root's id, and leaves the slot alone.
    const bool takenElsewhere = root.backend && root.backendOwner != this &&
                                static_cast<Uploaded*>(root.backend.get())->tex != nullptr;
    if (takenElsewhere) {
        if (auto it = side_.find(root.id()); it != side_.end()) return it->second;
    }
    SDL_Texture* t =
        SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, bmp.width, bmp.height);
    if (!t) {
        // Said once per texture: it stays unuploaded and is tried again, so remember it was reported.
        if (root.backendOwner != this) {
            std::fprintf(stderr, "torvasse2: cannot upload a %dx%d texture: %s\n", bmp.width, bmp.height,
                         SDL_GetError());
            root.backendOwner = this;
            root.backend.reset();
        }
        return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, bmp.pixels.data(), bmp.width * 4);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    if (takenElsewhere) {
        side_[root.id()] = t;
        return t;
    }
    auto u = std::make_shared<Uploaded>();
    u->tex = t;
    root.backend = u;
    root.backendOwner = this;
    // Entries whose Texture has let go of its upload are swept here, so the list does not grow
    // with every texture ever loaded.
    std::erase_if(uploads_, [](const std::weak_ptr<void>& w) { return w.expired(); });
    uploads_.push_back(u);
    return t;
}

// Returns a free pooled picture of exactly this size and access, or creates one; null on failure,
// with the pool unchanged. The contents are left over from earlier use, so the caller has to clear
// or overwrite them.
SDL_Texture* Renderer::acquire(int w, int h, int access) {
    for (auto& o : offscreens_) {
        if (!o->inUse && o->w == w && o->h == h && o->access == access) {
            o->inUse = true;
            o->lastFrame = frame_;
            return o->tex;
        }
    }
    auto o = std::make_unique<Offscreen>();
    o->tex = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, access, w, h);
    if (!o->tex) return nullptr;
    o->w = w;
    o->h = h;
    o->access = access;
    o->inUse = true;
    o->lastFrame = frame_;
    SDL_Texture* t = o->tex;
    offscreens_.push_back(std::move(o));
    return t;
}

void Renderer::setTarget(SDL_Texture* t) {
    SDL_SetRenderTarget(sdl_, t);
    // Only the stage is clipped, to the letterboxed area. Offscreen pictures are already cut to
    // the visible area and use their own coordinates, where the stage's clip would be wrong.
    SDL_RenderSetClipRect(sdl_, t ? nullptr : &clip_);
}

void Renderer::drawBatch(const BatchBuilder& b, const DrawCommand& c) {
    if (c.vertexCount == 0 || !c.texture) return;
    SDL_Texture* tex = textureFor(*c.texture);
    if (!tex) return;
    size_t quads = c.vertexCount / 4;
    // Indices count from the batch's first vertex, so one array serves every batch and only ever
    // grows. The first quads * 6 entries are used.
    if (indices_.size() < quads * 6) {
        size_t have = indices_.size() / 6, want = std::max(quads, have * 2);
        indices_.resize(want * 6);
        for (size_t q = have; q < want; ++q) {
            writeQuadIndices(&indices_[q * 6], int(q * 4));
        }
    }
    SDL_SetTextureBlendMode(tex, sdlBlend(c.blend));
    // Moves the base to the batch's first vertex, which is what lets the shared indices start at
    // 0.
    const SDL_Vertex* vertices = b.vertices() + c.firstVertex;
    if (software_ && splitLargeQuads(vertices, quads)) {
        drawSplit(tex);
        return;
    }
    SDL_RenderGeometry(sdl_, tex, vertices, int(c.vertexCount), indices_.data(), int(quads * 6));
}

namespace {
// SDL's software triangle filler overflows on very large triangles (a full-field 800 x 1200 background
// copy comes out blank), so there quads longer than this on a side are drawn as a grid of smaller ones.
constexpr float MAX_SOFTWARE_SIDE = 512;

SDL_Vertex lerp(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    // The added half rounds to nearest: a quarter of the way from 10 to 20 gives 13.
    auto mixByte = [t](Uint8 x, Uint8 y) { return Uint8(float(x) + (float(y) - float(x)) * t + 0.5f); };
    return SDL_Vertex{{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)},
                      {mixByte(a.color.r, b.color.r), mixByte(a.color.g, b.color.g), mixByte(a.color.b, b.color.b),
                       mixByte(a.color.a, b.color.a)},
                      {mix(a.tex_coord.x, b.tex_coord.x), mix(a.tex_coord.y, b.tex_coord.y)}};
}
} // namespace

// Returns false, leaving split_ untouched, when no quad's bounding box is wider or higher than the
// limit. Otherwise it rebuilds the whole batch in split_, small quads included, so that the paint
// order inside the batch is kept.
bool Renderer::splitLargeQuads(const SDL_Vertex* v, size_t quads) {
    bool any = false;
    for (size_t q = 0; q < quads && !any; ++q) {
        const SDL_Vertex* c = v + q * 4;
        float x0 = c[0].position.x, x1 = x0, y0 = c[0].position.y, y1 = y0;
        for (int k = 1; k < 4; ++k) {
            x0 = std::min(x0, c[k].position.x), x1 = std::max(x1, c[k].position.x);
            y0 = std::min(y0, c[k].position.y), y1 = std::max(y1, c[k].position.y);
        }
        any = x1 - x0 > MAX_SOFTWARE_SIDE || y1 - y0 > MAX_SOFTWARE_SIDE;
    }
    if (!any) return false;
    split_.clear();
    for (size_t q = 0; q < quads; ++q) {
        // Corners 0 top left, 1 top right, 2 bottom right, 3 bottom left (the index order above).
        const SDL_Vertex* c = v + q * 4;
        auto side = [&](int a, int b) {
            return std::hypot(c[b].position.x - c[a].position.x, c[b].position.y - c[a].position.y);
        };
        // The longer of two opposite sides sets the number of pieces, and edge lengths are used so
        // that rotation does not matter. An upright 800 x 1200 quad gives nx = 2 and ny = 3, six
        // pieces of 400 x 400.
        const int nx = std::max(1, int(std::ceil(std::max(side(0, 1), side(3, 2)) / MAX_SOFTWARE_SIDE)));
        const int ny = std::max(1, int(std::ceil(std::max(side(0, 3), side(1, 2)) / MAX_SOFTWARE_SIDE)));
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i) {
                // Blends along the top and bottom edges, then between them. Neighbouring pieces
                // compute a shared corner from the same grid position, so they meet without gaps,
                // and colours and texture coordinates run on across the seams.
                auto at = [&](int ii, int jj) {
                    const float s = float(ii) / float(nx), t = float(jj) / float(ny);
                    return lerp(lerp(c[0], c[1], s), lerp(c[3], c[2], s), t);
                };
                split_.push_back(at(i, j));
                split_.push_back(at(i + 1, j));
                split_.push_back(at(i + 1, j + 1));
                split_.push_back(at(i, j + 1));
            }
    }
    return true;
}

// Draws what splitLargeQuads() left in split_; the blend mode is already set on the texture by
// drawBatch().
void Renderer::drawSplit(SDL_Texture* tex) {
    const size_t quads = split_.size() / 4;
    std::vector<int> indices(quads * 6);
    for (size_t q = 0; q < quads; ++q) {
        writeQuadIndices(&indices[q * 6], int(q * 4));
    }
    SDL_RenderGeometry(sdl_, tex, split_.data(), int(split_.size()), indices.data(), int(indices.size()));
}

// Stretches the whole picture over the filter's area in the current target. Blend, tint and scale
// mode are state on the texture, so the caller sets them, and the target, first.
void Renderer::composite(const DrawCommand& c, SDL_Texture* picture) {
    SDL_Rect dst{c.x, c.y, c.w, c.h};
    SDL_RenderCopy(sdl_, picture, nullptr, &dst);
}

void Renderer::execute(const BatchBuilder& b) {
    // Inside a filtered object that got no offscreen picture: its content is laid out for that picture,
    // so it is left out rather than drawn in the wrong place.
    int skipping = 0;
    for (const DrawCommand& c : b.commands()) {
        // Counts nested marks so that skipping ends at the matching one: an inner filter takes the
        // count from 1 to 2 and back, and the outer end mark brings it to 0. That end mark is
        // consumed here too, so the target stack is not popped for a picture that was never
        // pushed.
        if (skipping > 0) {
            if (c.type == DrawCommand::Type::BeginFilter)
                ++skipping;
            else if (c.type == DrawCommand::Type::EndFilter)
                --skipping;
            continue;
        }
        switch (c.type) {
        case DrawCommand::Type::Batch:
            drawBatch(b, c);
            break;
        case DrawCommand::Type::BeginFilter: {
            SDL_Texture* t = acquire(c.targetWidth, c.targetHeight, SDL_TEXTUREACCESS_TARGET);
            if (!t) {
                skipping = 1;
                break;
            }
            targetStack_.push_back(t);
            setTarget(t);
            // The picture may hold an earlier frame's content, and blending into it needs fully
            // transparent black to start from.
            SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 0);
            SDL_RenderClear(sdl_);
            break;
        }
        case DrawCommand::Type::EndFilter: {
            SDL_Texture* t = targetStack_.back();
            targetStack_.pop_back();
            // The enclosing filter's picture, or null for the stage itself.
            SDL_Texture* below = targetStack_.empty() ? nullptr : targetStack_.back();
            const bool matrix = c.filter->type() == Filter::Type::ColorMatrix;
            float bright = 0;
            const bool brightOnly =
                matrix && static_cast<const ColorMatrixFilter&>(*c.filter).isBrightnessOnly(&bright);
            // A brightness change needs the silhouette mode, and a negative one the darken mode as
            // well. Without a matrix bright stays 0 and this is true.
            const bool gpuBright = bright == 0 || (silhouetteMode_ != SDL_BLENDMODE_INVALID &&
                                                   (bright > 0 || darken_ != SDL_BLENDMODE_INVALID));
            // The direct path covers normal and add blending with no matrix or a pure brightness
            // one. Everything else, such as multiply or a full colour matrix, goes through the
            // slower read-back.
            const bool gpu = premultipliedMode_ != SDL_BLENDMODE_INVALID &&
                             (c.blend == BlendMode::Normal || c.blend == BlendMode::Add) &&
                             (!matrix || (brightOnly && gpuBright));
            uint8_t a = uint8_t(std::clamp(c.alpha, 0.0f, 1.0f) * 255.0f + 0.5f);
            SDL_Texture* picture = t;
            if (gpu) {
                SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
                SDL_SetTextureBlendMode(t,
                                        c.blend == BlendMode::Add ? premultipliedAdd_ : premultipliedMode_);
                // The colour is premultiplied, so fading has to scale it along with the alpha;
                // scaling the alpha alone would leave the picture too bright.
                SDL_SetTextureColorMod(t, a, a, a);
                SDL_SetTextureAlphaMod(t, a);
                setTarget(below);
                composite(c, t);
                if (bright != 0) {
                    // The silhouette overwrites the picture's colours, so this has to follow the
                    // first composite. The picture becomes the target again, is turned white in
                    // proportion to its alpha, and is then laid over the same area a second time.
                    setTarget(t);
                    SDL_SetRenderDrawBlendMode(sdl_, silhouetteMode_);
                    SDL_SetRenderDrawColor(sdl_, 255, 255, 255, 255);
                    SDL_RenderFillRect(sdl_, nullptr);
                    setTarget(below);
                    // The strength carries the object's alpha too: brightness -0.5 at alpha 0.5
                    // gives 0.25, which is 64, and the sign only picks the mode.
                    uint8_t m = uint8_t(std::clamp(std::fabs(bright) * c.alpha, 0.0f, 1.0f) * 255.0f + 0.5f);
                    SDL_SetTextureBlendMode(t, bright > 0 ? lighten_ : darken_);
                    SDL_SetTextureColorMod(t, m, m, m);
                    SDL_SetTextureAlphaMod(t, 255);
                    composite(c, t);
                }
                // Leaves the switch, since the composite after the else branch is for the
                // read-back path.
                break;
            } else {
                // Read the picture back, undo the premultiplication (and apply the matrix), draw it straight.
                int w = c.targetWidth, h = c.targetHeight;
                readback_.resize(size_t(w) * size_t(h));
                // Reads the current target, so it has to come before setTarget(below). If it fails
                // the object is left out, but the target is still restored for the commands that
                // follow.
                if (SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, readback_.data(), w * 4) !=
                    0) {
                    setTarget(below);
                    break;
                }
                const auto* cm = matrix ? static_cast<const ColorMatrixFilter*>(c.filter.get()) : nullptr;
                for (uint32_t& px : readback_) {
                    uint32_t pa = px >> 24;
                    // Avoids dividing by zero. A matrix still gets the transparent pixel, as its
                    // result need not be transparent.
                    if (pa == 0) {
                        px = cm ? cm->apply(0) : 0;
                        continue;
                    }
                    if (pa < 255) {
                        // Divides the alpha back out: 64 at alpha 128 becomes 127. The cap holds
                        // back channels that rounding left slightly above their alpha.
                        uint32_t r = std::min<uint32_t>(255, ((px >> 16) & 0xFF) * 255 / pa);
                        uint32_t g = std::min<uint32_t>(255, ((px >> 8) & 0xFF) * 255 / pa);
                        uint32_t bl = std::min<uint32_t>(255, (px & 0xFF) * 255 / pa);
                        px = (pa << 24) | (r << 16) | (g << 8) | bl;
                    }
                    if (cm) px = cm->apply(px);
                }
                // A second picture is needed because the result is uploaded from the CPU, which
                // uses a streaming texture, not a render target.
                picture = acquire(w, h, SDL_TEXTUREACCESS_STREAMING);
                if (!picture) {
                    setTarget(below);
                    break;
                }
                SDL_UpdateTexture(picture, nullptr, readback_.data(), w * 4);
                // The colours are straight again, so the ordinary blend modes apply and the fade
                // needs the alpha alone. The colour tint is reset because pooled textures keep
                // their state.
                SDL_SetTextureBlendMode(picture, sdlBlend(c.blend));
                SDL_SetTextureColorMod(picture, 255, 255, 255);
                SDL_SetTextureAlphaMod(picture, a);
            }
            // Pixelated pictures are blown up in blocks; others are drawn 1:1.
            SDL_SetTextureScaleMode(picture, SDL_ScaleModeNearest);
            setTarget(below);
            composite(c, picture);
            break;
        }
        }
    }
}

void Renderer::drawStage(Stage& stage) {
    ++frame_;
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(sdl_, &ow, &oh);
    viewport_ = Viewport::fit(float(stage.width()), float(stage.height()), ow, oh);
    targetStack_.clear();
    SDL_SetRenderTarget(sdl_, nullptr);
    // The black clear has to reach the letterbox bars as well; the stage's colour is then filled
    // only inside clip_.
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
    // setTarget() restores this clip whenever drawing returns to the stage, so it has to be set
    // before execute().
    clip_ = SDL_Rect{viewport_.left(), viewport_.top(), viewport_.right() - viewport_.left(),
                     viewport_.bottom() - viewport_.top()};
    uint32_t c = stage.color();
    SDL_SetRenderDrawColor(sdl_, uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), 255);
    SDL_RenderFillRect(sdl_, &clip_);
    SDL_RenderSetClipRect(sdl_, &clip_);

    builder_.begin(Rect{float(clip_.x), float(clip_.y), float(clip_.w), float(clip_.h)}, viewport_.scale);
    Matrix base = viewport_.matrix();
    builder_.add(stage.root(), base);
    // Added second, so the overlay is drawn on top of the root tree.
    builder_.add(stage.overlay(), base);
    execute(builder_);
    lastBatches_ = builder_.batchCount();
    SDL_RenderSetClipRect(sdl_, nullptr);

    // Pictures are released only here, so two filtered objects of the same size in one frame get
    // separate ones.
    for (auto& o : offscreens_)
        o->inUse = false;
    // A picture last used in frame 10 is destroyed at the end of frame 131, so sizes that keep
    // changing do not pile up.
    std::erase_if(offscreens_,
                  [this](const std::unique_ptr<Offscreen>& o) { return o->lastFrame + 120 < frame_; });
}

// Draws the stage at its own size into memory. If the surface or the renderer cannot be made, the
// bitmap comes back as it was constructed. The surface is declared before its renderer so that it
// is destroyed after it.
Bitmap Renderer::renderToBitmap(Stage& stage) {
    Bitmap out(stage.width(), stage.height());
    if (out.empty()) return out;
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(
        SDL_CreateRGBSurfaceWithFormat(0, out.width, out.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return out;
    std::unique_ptr<SDL_Renderer, RendererDeleter> sdl(SDL_CreateSoftwareRenderer(surface.get()));
    if (!sdl) return out;
    {
        // The inner scope destroys this Renderer, and with it its textures, before the SDL
        // renderer they belong to.
        Renderer r(sdl.get());
        r.drawStage(stage);
        // SDL may queue draw calls, so they have to be flushed before the surface is read.
        SDL_RenderFlush(sdl.get());
    }
    SDL_LockSurface(surface.get());
    for (int y = 0; y < out.height; ++y) {
        // Rows are stepped by the surface's pitch in bytes, which can be larger than the width
        // times 4, while the bitmap is packed tightly.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                            size_t(y) * size_t(surface->pitch));
        std::copy(row, row + out.width, &out.pixels[size_t(y) * size_t(out.width)]);
    }
    SDL_UnlockSurface(surface.get());
    return out;
}

} // namespace pf
