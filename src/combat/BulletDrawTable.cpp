#include "combat/BulletDrawTable.h"

#include "platform/display/Sprite.h"
#include "platform/render/BatchBuilder.h"

BulletDrawTable& BulletDrawTable::instance() {
    static BulletDrawTable table;
    return table;
}

void BulletDrawTable::attachPool(const pf::DisplayObject* first, std::size_t stride, std::size_t slots) {
    if (!records_) records_ = std::make_unique<Record[]>(slots);
    for (std::size_t i = 0; i < slots; ++i)
        records_[i] = Record{};
    begin_ = reinterpret_cast<std::uintptr_t>(first);
    end_ = begin_ + stride * slots;
    stride_ = stride;
}

void BulletDrawTable::detachPool() {
    begin_ = end_ = 0;
}

void BulletDrawTable::take(std::size_t slot, const pf::Image& image, bool drawable, bool imageMoves) {
    Record& r = records_[slot];
    r.imageLocal = image.transformationMatrix();
    r.image = &image;
    r.imageMoves = imageMoves;
    r.geometry = image.geometry();
    const pf::Texture* tex = image.texture().get();
    r.root = tex ? &tex->root() : nullptr;
    r.imageAlpha = image.alpha();
    r.color = image.color();
    r.imageBlend = image.blendMode();
    r.imageVisible = image.visible();
    r.drawable = drawable && !image.filtered();
    r.retake = false;
}

void BulletDrawTable::paintChildren(pf::BatchBuilder& out, const pf::Sprite& container,
                                    const pf::Matrix& world, float alpha, pf::BlendMode blend) const {
    const auto kids = container.childSlots();
    const std::size_t n = kids.size();
    constexpr std::size_t AHEAD = 16;
    for (std::size_t i = 0; i < n; ++i) {
        // Of each bullet the walk reads two lines, its first (alpha, visibility, blend, the cached
        // matrix) and its transform, and its record: fetch them a few children ahead.
        if (i + AHEAD < n) {
            if (const pf::DisplayObject* ahead = kids[i + AHEAD]) {
                const char* p = reinterpret_cast<const char*>(ahead);
                __builtin_prefetch(p);
                __builtin_prefetch(p + pf::DisplayObject::TRANSFORM_OFFSET);
                if (const long s = slotOf(ahead); s >= 0) __builtin_prefetch(&records_[std::size_t(s)]);
            }
        }
        // Nearer, whose record has come: the image's lines where its transform changes in flight.
        if (i + AHEAD / 2 < n) {
            if (const long s = slotOf(kids[i + AHEAD / 2]); s >= 0 && records_[std::size_t(s)].imageMoves) {
                const char* p = reinterpret_cast<const char*>(records_[std::size_t(s)].image);
                __builtin_prefetch(p);
                __builtin_prefetch(p + pf::DisplayObject::TRANSFORM_OFFSET);
            }
        }
        const pf::DisplayObject* c = kids[i];
        if (!c) continue;
        const long s = slotOf(c);
        if (s < 0 || !records_[std::size_t(s)].drawable) {
            out.addChild(*c, world, alpha, blend);
            continue;
        }
        const Record& r = records_[std::size_t(s)];
        // The bullet itself as the walk takes it; a filtered one goes the ordinary way.
        if (!c->visible() || c->alpha() <= 0) continue;
        if (c->filtered()) {
            out.addChild(*c, world, alpha, blend);
            continue;
        }
        const float nodeAlpha = alpha * c->alpha();
        const pf::Matrix nodeWorld = world * c->transformationMatrix();
        const pf::BlendMode nodeBlend = c->blendMode() == pf::BlendMode::Auto ? blend : c->blendMode();
        // Its one child, the image.
        if (!r.imageVisible || r.imageAlpha <= 0 || !r.root || r.root->disposed()) continue;
        const pf::Matrix imageWorld =
            nodeWorld * (r.imageMoves ? r.image->transformationMatrix() : r.imageLocal);
        const pf::BlendMode imageBlend = r.imageBlend == pf::BlendMode::Auto ? nodeBlend : r.imageBlend;
        out.addImageQuad(r.root, r.geometry, imageWorld, nodeAlpha * r.imageAlpha, r.color, imageBlend);
    }
}
