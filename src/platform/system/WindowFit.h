#pragma once
// Where the native window goes on a display: a window asked for at a size that the display's usable
// area (less the frame the window manager draws around it) cannot hold is scaled down keeping its
// proportions, so the stage inside keeps its letterbox; the window is centred in that area.

namespace pf {

struct WindowRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const WindowRect&) const = default;
};

// Thickness of the window manager's frame on each side (zero when it draws none).
struct WindowFrame {
    int top = 0, left = 0, bottom = 0, right = 0;
};

// The client area of a window wanted at `width` x `height` on a display whose usable area is `usable`.
// A usable area without room leaves the wanted size, placed at its corner.
WindowRect fitWindow(int width, int height, const WindowRect& usable, const WindowFrame& frame = {});

} // namespace pf
