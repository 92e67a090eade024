#pragma once
// The menu clip. For now only the touch HUD's two toggles that the core's input queries read; the screens
// come with the front end.

class MainMenu {
public:
    MainMenu() = delete;
    // Working copies of the fire and sub-weapon toggles of the gameplay overlay.
    static inline bool fireButtonDown = false;
    static inline bool specialBullet = false;
};
