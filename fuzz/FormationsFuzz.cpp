// Fuzzes the formation clip's reader with the file's text: whether the table is read or refused, every frame
// shows its markers at finite positions.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "spawning/Formations.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ScratchFile file(".json");
    Formations clip(file.write(data, size));
    for (int frame = 1; frame <= Formations::FRAMES; ++frame) {
        clip.gotoAndStop(frame);
        for (int slot = 1; slot <= Formations::MAX_SLOT; ++slot)
            for (const char* kind : {"start", "mid", "end"})
                if (auto p = clip.marker(kind, slot)) require(std::isfinite(p->x) && std::isfinite(p->y));
    }
    return 0;
}
