#pragma once
// What the draw of a pooled bullet's image needs, one compact record per pool slot, and the painter of
// the bullet layer that draws from it. The layer stays in the display tree (its place there gives the
// draw order, its alpha, blend and filter apply), but instead of walking every bullet and its image
// through memory the painter reads, per child, the bullet's own transform and this record. A child that
// is not a pooled bullet, or a bullet whose look is anything but its plain flying self (an ending, a
// graze pulse under way, a hit-box marker), is drawn by the ordinary walk; the picture is the same.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/display/ChildPainter.h"
#include "platform/display/Image.h"

class BulletDrawTable : public pf::ChildPainter {
public:
    // One cache line a slot. The image's transform inside its bullet is a scale and a shift (one that turns
    // inside its bullet draws the ordinary way); the tint's spare top byte holds the flags.
    struct alignas(64) Record {
        float imageA = 1, imageD = 1, imageTx = 0, imageTy = 0; // unless it changes in flight
        pf::Image::Geometry geometry;                           // its quad and texture coordinates
        const pf::Texture* root = nullptr;                      // the texture's root; the image holds it
        float imageAlpha = 1;
        std::uint32_t color : 24 = 0xFFFFFF;
        std::uint32_t imageBlend : 3 = 0;
        std::uint32_t imageVisible : 1 = 0;
        // Drawn from this record; otherwise by the ordinary walk.
        std::uint32_t drawable : 1 = 0;
        // The image's transform changes in flight (a pulse): the draw reads it from the image.
        std::uint32_t imageMoves : 1 = 0;

        pf::Matrix imageLocal() const { return pf::Matrix{imageA, 0, 0, imageD, imageTx, imageTy}; }
    };
    static_assert(sizeof(Record) == 64);

    static BulletDrawTable& instance();

    // Called by the bullet pool when it is made (once) and dropped: where its objects lie, and where in
    // each the bullet's image is.
    void attachPool(const pf::DisplayObject* first, std::size_t stride, std::size_t slots,
                    std::size_t imageOffset);
    void detachPool();

    Record& record(std::size_t slot) { return records_[slot]; }
    const Record& record(std::size_t slot) const { return records_[slot]; }
    // The image's current look into the slot's record, drawn from it when `drawable`; `imageMoves` when
    // the image's transform changes in flight (a pulse), so the draw reads it from the image.
    void take(std::size_t slot, const pf::Image& image, bool drawable, bool imageMoves);
    void setDrawable(std::size_t slot, bool drawable) { records_[slot].drawable = drawable; }
    // The pool slot of a display object, or -1 when it is not a pooled bullet.
    long slotOf(const pf::DisplayObject* object) const {
        const std::uintptr_t a = reinterpret_cast<std::uintptr_t>(object);
        if (a < begin_ || a >= end_) return -1;
        // The slot by a multiply instead of a division, which would cost more than the rest of the draw
        // of a bullet: exact for every offset of a pool smaller than 2^64 / stride.
        return long((unsigned __int128)(a - begin_) * strideInverse_ >> 64);
    }

    void paintChildren(pf::BatchBuilder& out, const pf::Sprite& container, const pf::Matrix& world,
                       float alpha, pf::BlendMode blend) const override;

    // What one slot costs in this table.
    static constexpr std::size_t BYTES_PER_SLOT = sizeof(Record);

private:
    BulletDrawTable() = default;
    std::unique_ptr<Record[]> records_;
    const pf::Image& imageOf(std::size_t slot) const {
        return *reinterpret_cast<const pf::Image*>(begin_ + slot * stride_ + imageOffset_);
    }

    std::uintptr_t begin_ = 0, end_ = 0;
    std::size_t stride_ = 1, imageOffset_ = 0;
    std::uint64_t strideInverse_ = 0; // 2^64 / stride_, rounded up
};
