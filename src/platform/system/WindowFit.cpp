#include "platform/system/WindowFit.h"

#include <algorithm>

namespace pf {

WindowRect fitWindow(int width, int height, const WindowRect& usable, const WindowFrame& frame) {
    width = std::max(1, width);
    height = std::max(1, height);
    const int roomW = usable.width - frame.left - frame.right;
    const int roomH = usable.height - frame.top - frame.bottom;
    if (roomW <= 0 || roomH <= 0) return {usable.x + frame.left, usable.y + frame.top, width, height};
    WindowRect r{0, 0, width, height};
    if (width > roomW || height > roomH) {
        // The side that is shorter of room decides; the other follows it, rounded down so it fits too.
        if (long(roomW) * height <= long(roomH) * width) {
            r.width = roomW;
            r.height = std::max(1, int(long(height) * roomW / width));
        } else {
            r.height = roomH;
            r.width = std::max(1, int(long(width) * roomH / height));
        }
    }
    r.x = usable.x + frame.left + (roomW - r.width) / 2;
    r.y = usable.y + frame.top + (roomH - r.height) / 2;
    return r;
}

} // namespace pf
