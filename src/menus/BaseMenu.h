#pragma once
// Screen numbers: frames of the menu clip.
class BaseMenu {
public:
    static constexpr int HUB = 13;
    static constexpr int PAUSE = 15;
    static constexpr int END = 16;
    static constexpr int COUNTDOWN = 17;
    static constexpr int GAMEPLAY = 20;
    static constexpr int DIALOGUE = 22;
    static constexpr int LOAD = 34;
};
