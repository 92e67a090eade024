#pragma once
// A small model of an editor-drawn clip: a container of named children, each with one or more frames
// drawn with cairo. It stands in for the editor's display list where pictures are rendered from code
// (run-time atlases, placeholder art). Only translation and scale are modelled; no rotation.
#include <cairo.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/ColorTransform.h"

namespace pf {

struct RectD {
    double x = 0, y = 0, width = 0, height = 0;
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    RectD united(const RectD& o) const;
    bool operator==(const RectD&) const = default;
};

// A blur-like filter (blur, glow, drop shadow): only its extent matters to picture bounds.
struct ClipFilter {
    double blurX = 0, blurY = 0;
    double distance = 0;    // drop-shadow offset, 0 for blur and glow
    double angleDegrees = 45;
    // Rectangle the filter's output covers for an input picture covering `input`.
    RectD outputRect(const RectD& input) const;
};

struct ClipFrame {
    // Draws the frame in the clip's own coordinates (before the clip's position and scale).
    std::function<void(cairo_t*)> draw;
    RectD bounds;      // extent of the drawing in the clip's own coordinates
    std::string label; // frame label, empty when the frame has none
};

class VectorClip {
public:
    VectorClip() = default;
    VectorClip(std::string name, ClipFrame frame);

    std::string name; // instance name
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    ColorTransform colorTransform;
    std::vector<ClipFilter> filters;
    std::vector<ClipFrame> frames;
    // A timeline clip (as opposed to a plain shape): it has frames to step through and labels.
    bool timeline = false;

    VectorClip& addFrame(ClipFrame frame);
    int totalFrames() const { return int(frames.size()); }
    bool hasFrames() const { return timeline && !frames.empty(); }
    int currentFrame() const { return current_; } // 0-based
    void gotoFrame(int index);
    // The label of the current frame, or of the nearest labelled frame before it (empty if none).
    std::string currentLabel() const;

    // Bounds of the current frame in the parent's coordinates.
    RectD boundsInParent() const;
    // Draws the current frame with the clip's own position and scale onto `cr`.
    void draw(cairo_t* cr) const;

private:
    int current_ = 0;
};

class ClipContainer {
public:
    virtual ~ClipContainer() = default;
    std::vector<std::shared_ptr<VectorClip>> children;
    int totalFrames = 0; // a container with frames is sent to its first one before rendering
    int currentFrame = 0;

    VectorClip& addChild(VectorClip clip);
    void gotoFrame(int index) { currentFrame = index; }
};

// Converts a cairo ARGB32 surface (premultiplied) into a straight-alpha picture.
Bitmap bitmapFromSurface(cairo_surface_t* surface);

// Owns a cairo image surface and its context.
class CairoCanvas {
public:
    CairoCanvas(int width, int height);
    ~CairoCanvas();
    CairoCanvas(const CairoCanvas&) = delete;
    CairoCanvas& operator=(const CairoCanvas&) = delete;
    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    bool ok() const;
    Bitmap toBitmap();

private:
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
};

} // namespace pf
