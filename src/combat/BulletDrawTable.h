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
    struct Record {
        pf::Matrix imageLocal; // the image's transform inside the bullet, unless it changes in flight
        const pf::Image* image = nullptr;  // the image, whose transform is read when it changes in flight
        pf::Image::Geometry geometry;      // its quad and texture coordinates
        const pf::Texture* root = nullptr; // the texture's root picture; held by the image itself
        float imageAlpha = 1;
        std::uint32_t color = 0xFFFFFF;
        pf::BlendMode imageBlend = pf::BlendMode::Auto;
        bool imageVisible = false;
        // Drawn from this record; otherwise by the ordinary walk.
        bool drawable = false;
        // The image is under a tween the bullet did not start itself (a graze pulse): the frame's walk
        // takes the record again once the tween is over.
        bool retake = false;
        bool imageMoves = false;
    };

    static BulletDrawTable& instance();

    // Called by the bullet pool when it is made (once) and dropped: where its objects lie.
    void attachPool(const pf::DisplayObject* first, std::size_t stride, std::size_t slots);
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
        return long((a - begin_) / stride_);
    }

    void paintChildren(pf::BatchBuilder& out, const pf::Sprite& container, const pf::Matrix& world,
                       float alpha, pf::BlendMode blend) const override;

    // What one slot costs in this table.
    static constexpr std::size_t BYTES_PER_SLOT = sizeof(Record);

private:
    BulletDrawTable() = default;
    std::unique_ptr<Record[]> records_;
    std::uintptr_t begin_ = 0, end_ = 0;
    std::size_t stride_ = 1;
};
