/*
 * Places cairo-drawn frames in a parent's space and turns the result into pixels. A clip applies
 * its position and scale both when it draws its current frame and when it reports that frame's
 * bounds, so the two agree. CairoCanvas supplies the surface and context to draw on, and its
 * toBitmap hands the surface to bitmapFromSurface for conversion.
 */
#include "platform/assets/VectorClip.h"

#include <algorithm>
#include <cmath>

namespace pf {

RectD RectD::united(const RectD& o) const {
    double l = std::min(x, o.x), t = std::min(y, o.y);
    double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
    return RectD{l, t, r - l, b - t};
}

RectD ClipFilter::outputRect(const RectD& input) const {
    double ex = blurX / 2, ey = blurY / 2;
    double a = angleDegrees * M_PI / 180.0;
    // Half the blur spills over each side: a 10x10 input at 0,0 with blur 4 and distance 0 gives
    // -2,-2,14,14.
    RectD shadow{input.x + distance * std::cos(a) - ex, input.y + distance * std::sin(a) - ey,
                 input.width + 2 * ex, input.height + 2 * ey};
    return distance != 0 ? input.united(shadow) : shadow;
}

VectorClip::VectorClip(std::string n, ClipFrame frame) : name(std::move(n)) { frames.push_back(std::move(frame)); }

VectorClip& VectorClip::addFrame(ClipFrame frame) {
    frames.push_back(std::move(frame));
    // Even one frame added here makes hasFrames true, unlike a frame given to the constructor.
    timeline = true;
    return *this;
}

void VectorClip::gotoFrame(int index) {
    if (frames.empty()) return;
    current_ = std::clamp(index, 0, int(frames.size()) - 1);
}

std::string VectorClip::currentLabel() const {
    for (int i = std::min(current_, int(frames.size()) - 1); i >= 0; --i)
        if (!frames[size_t(i)].label.empty()) return frames[size_t(i)].label;
    return {};
}

RectD VectorClip::boundsInParent() const {
    if (frames.empty()) return RectD{x, y, 0, 0};
    const RectD& b = frames[size_t(current_)].bounds;
    double x1 = x + b.x * scaleX, x2 = x + b.right() * scaleX;
    double y1 = y + b.y * scaleY, y2 = y + b.bottom() * scaleY;
    // A negative scale swaps the edges, hence min and fabs: x 10, scaleX -1 and bounds 0 to 4 give
    // left 6, width 4.
    return RectD{std::min(x1, x2), std::min(y1, y2), std::fabs(x2 - x1), std::fabs(y2 - y1)};
}

void VectorClip::draw(cairo_t* cr) const {
    if (frames.empty() || !frames[size_t(current_)].draw) return;
    cairo_save(cr);
    // Translating before scaling keeps the position in unscaled parent units.
    cairo_translate(cr, x, y);
    cairo_scale(cr, scaleX, scaleY);
    frames[size_t(current_)].draw(cr);
    cairo_restore(cr);
}

VectorClip& ClipContainer::addChild(VectorClip clip) {
    // Held by pointer, so the returned reference survives later growth of the vector.
    children.push_back(std::make_shared<VectorClip>(std::move(clip)));
    return *children.back();
}

Bitmap bitmapFromSurface(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    Bitmap out(w, h);
    if (!data) return out;
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < w; ++x) {
            uint32_t p = row[x];
            uint32_t a = p >> 24;
            // Skipping clear pixels also avoids dividing by zero below.
            if (a == 0) continue;
            // Undoes premultiplication with rounding: c 64 at a 128 gives 16384 / 128 = 128.
            auto un = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
            out.at(x, y) = (a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
        }
    }
    return out;
}

CairoCanvas::CairoCanvas(int width, int height) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(width, 1), std::max(height, 1));
    cr_ = cairo_create(surface_);
}

CairoCanvas::~CairoCanvas() {
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
}

bool CairoCanvas::ok() const {
    return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS && cairo_status(cr_) == CAIRO_STATUS_SUCCESS;
}

Bitmap CairoCanvas::toBitmap() { return bitmapFromSurface(surface_); }

} // namespace pf
