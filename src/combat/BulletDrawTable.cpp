#include "combat/BulletDrawTable.h"

#include <bit>

#include "platform/display/Sprite.h"
#include "platform/render/BatchBuilder.h"

BulletDrawTable& BulletDrawTable::instance() {
    static BulletDrawTable table;
    return table;
}

void BulletDrawTable::attachPool(const pf::DisplayObject* first, std::size_t stride, std::size_t slots,
                                 std::size_t imageOffset) {
    if (!records_) records_ = std::make_unique<Record[]>(slots);
    for (std::size_t i = 0; i < slots; ++i)
        records_[i] = Record{};
    begin_ = reinterpret_cast<std::uintptr_t>(first);
    end_ = begin_ + stride * slots;
    stride_ = stride;
    imageOffset_ = imageOffset;
    // Rounded up, the product's error stays below one slot's fraction for any offset inside the pool (a
    // stride of at least 2, which any pooled object has).
    strideInverse_ = std::uint64_t(~std::uint64_t(0) / stride + 1);
}

void BulletDrawTable::detachPool() {
    begin_ = end_ = 0;
}

void BulletDrawTable::take(std::size_t slot, const pf::Image& image, bool drawable, bool imageMoves) {
    Record& r = records_[slot];
    const pf::Matrix m = image.transformationMatrix();
    // Only a +0 turn term gives back the same matrix, bit for bit, when rebuilt from the record.
    const bool scaleAndShift =
        std::bit_cast<std::uint32_t>(m.b) == 0 && std::bit_cast<std::uint32_t>(m.c) == 0;
    r.imageA = m.a;
    r.imageD = m.d;
    r.imageTx = m.tx;
    r.imageTy = m.ty;
    r.imageMoves = imageMoves;
    r.geometry = image.geometry();
    const pf::Texture* tex = image.texture().get();
    r.root = tex ? &tex->root() : nullptr;
    r.imageAlpha = image.alpha();
    r.color = image.color() & 0xFFFFFF; // the quad takes the low three bytes only
    r.imageBlend = std::uint32_t(image.blendMode());
    r.imageVisible = image.visible();
    r.drawable = drawable && !image.filtered() && (scaleAndShift || imageMoves);
}

void BulletDrawTable::paintChildren(pf::BatchBuilder& out, const pf::Sprite& container,
                                    const pf::Matrix& world, float alpha, pf::BlendMode blend) const {
    const auto kids = container.childSlots();
    const std::size_t n = kids.size();
    constexpr std::size_t AHEAD = 16;
    for (std::size_t i = 0; i < n; ++i) {
        // Of each bullet the walk reads one line, its transform with the flags a draw tests, and its
        // record: fetch them a few children ahead.
        if (i + AHEAD < n) {
            if (const pf::DisplayObject* ahead = kids[i + AHEAD]) {
                __builtin_prefetch(reinterpret_cast<const char*>(ahead) +
                                   pf::DisplayObject::TRANSFORM_OFFSET);
                if (const long s = slotOf(ahead); s >= 0) __builtin_prefetch(&records_[std::size_t(s)]);
            }
        }
        // Nearer, whose record has come: the image's transform where it changes in flight.
        if (i + AHEAD / 2 < n) {
            if (const long s = slotOf(kids[i + AHEAD / 2]); s >= 0 && records_[std::size_t(s)].imageMoves)
                __builtin_prefetch(reinterpret_cast<const char*>(&imageOf(std::size_t(s))) +
                                   pf::DisplayObject::TRANSFORM_OFFSET);
        }
        const pf::DisplayObject* c = kids[i];
        if (!c) continue;
        const long s = slotOf(c);
        if (s < 0 || !records_[std::size_t(s)].drawable) {
            out.addChild(*c, world, alpha, blend);
            continue;
        }
        const Record& r = records_[std::size_t(s)];
        // The bullet itself as the walk takes it; a filtered one goes the ordinary way. Its matrix (and a
        // pulsing image's) is worked out here rather than cached, which would read and dirty another line.
        if (!c->visible() || c->alpha() <= 0) continue;
        if (c->filtered()) {
            out.addChild(*c, world, alpha, blend);
            continue;
        }
        const float nodeAlpha = alpha * c->alpha();
        const pf::Matrix nodeWorld = world * c->computeTransformationMatrix();
        const pf::BlendMode nodeBlend = c->blendMode() == pf::BlendMode::Auto ? blend : c->blendMode();
        // Its one child, the image.
        if (!r.imageVisible || r.imageAlpha <= 0 || !r.root || r.root->disposed()) continue;
        const pf::Matrix imageWorld =
            nodeWorld *
            (r.imageMoves ? imageOf(std::size_t(s)).computeTransformationMatrix() : r.imageLocal());
        const auto ownBlend = pf::BlendMode(r.imageBlend);
        const pf::BlendMode imageBlend = ownBlend == pf::BlendMode::Auto ? nodeBlend : ownBlend;
        out.addImageQuad(r.root, r.geometry, imageWorld, nodeAlpha * r.imageAlpha, r.color, imageBlend);
    }
}
