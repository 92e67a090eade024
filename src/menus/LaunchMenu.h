#pragma once
// The launcher screen on the application's own display: its start button leads into the loading clip.
#include "platform/display/Sprite.h"

class LaunchMenu : public pf::Sprite {
public:
    LaunchMenu();
    // The start button.
    void start();
    bool started() const { return started_; }

private:
    bool started_ = false;
};
