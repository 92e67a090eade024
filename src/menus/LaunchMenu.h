#pragma once
// The launcher: the first screen of every start, on the application's own display before the GPU scene
// exists. The player picks the text language, the window size (which also picks the wide layout), full
// screen and the graphics mode, then starts or quits. Its start button hands over to the loading clip.
//
// Elements: b1-b5 languages (ticks c1-c5, radio), b6 full screen (c6), b7 graphics mode (c7, ticked when
// the lighter mode is off), b8-b12 window sizes (c8-c12, radio), b13 quit, b14 start, b15 a hidden cell
// on the top row that pops a slime of the minigame; d1-d7 labels with one frame per language.
#include <string>

#include "menus/BaseMenu.h"

class LaunchMenu : public BaseMenu {
public:
    // The launcher's drawn size; the document shows it 1.8 times larger.
    static constexpr float WIDTH = 600, HEIGHT = 333;

    LaunchMenu();
    ~LaunchMenu() override;

    // Its frame script: the set-up.
    void initLaunchMenu();
    // Applies the choices (window, layout, sound volume, texture scale), redraws the ticks and labels
    // and writes the save store.
    void update();
    static void setTickBox(pf::Clip* tick, bool on, bool radio = false);
    void toggleOption(const std::string& setting);
    void setControls();
    void killSlime();
    // The wide layout follows the window-size choice; nothing to detect.
    void detectWidescreen() {}
    // The start button.
    void start();
    bool started() const { return started_; }

private:
    int inputHook_ = -1;
    bool started_ = false;
};
