#pragma once
// The background art clip: one frame per stage (1 to 49, 100 to 109) and per layer (51 to 73), drawn with
// cairo as stand-in scenery for each world's theme. Stage frames are opaque, layer frames transparent
// with their scenery kept mostly to the sides. Each frame repeats vertically with its row's scroll
// period, so the two scrolling copies meet without a seam.
#include <cairo.h>

#include "platform/display/Bitmap.h"

class BGs {
public:
    static constexpr int BITMAP_WIDTH = 800;
    static constexpr int BITMAP_HEIGHT = 1200;
    // Where the clip's origin lies in the bitmap it is drawn into.
    static constexpr int ORIGIN_X = 400;
    static constexpr int ORIGIN_Y = 300;

    // Whether the clip has that frame.
    static bool hasFrame(int frame);
    // Draws a frame in the clip's own coordinates (origin at the top centre of the visible field).
    // A frame the clip does not have draws nothing.
    static void drawFrame(cairo_t* cr, int frame);
    // A transparent 800 x 1200 bitmap with the frame drawn at the clip origin (400, 300).
    static pf::Bitmap render(int frame);
};
