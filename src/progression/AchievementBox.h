#pragma once
// The medal toast: a 360-frame clip that stands ready on frame 1, plays a medal toast on frames 2 to 180
// and the message toast on frames 181 to 360, and comes back to frame 1 to take the next medal waiting.
#include "platform/display/Clip.h"

struct Medal;

class AchievementBox : public pf::Clip {
public:
    static constexpr int FRAMES = 360;
    static constexpr int MEDAL_FIRST = 2, MEDAL_LAST = 180;
    static constexpr int MESSAGE_FIRST = 181, MESSAGE_LAST = 360;
    static constexpr float WIDTH = 320, HEIGHT = 78;

    // Built standing on frame 1 without running it: whoever places the clip calls refreshFrame once it
    // is in place, so a medal that waited for the clip shows on top of it.
    AchievementBox();

    // The medal being shown (set by the medal rules when a toast starts).
    const Medal* achievement = nullptr;

protected:
    void onFrameEntered(int frame) override;

private:
    void fillMedal();
    void fillMessage();

    pf::Sprite* medalPanel_ = nullptr;
    pf::Sprite* messagePanel_ = nullptr;
    pf::Clip* medalContent_ = nullptr;
    pf::Clip* messageContent_ = nullptr;
};
