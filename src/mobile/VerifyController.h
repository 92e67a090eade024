#pragma once
// The touch controller clip for a key-driven screen: an arrow pad (`joystick` with four arrow buttons)
// and an interact control with its text. This program has no such screen and never makes one; every
// operation does nothing when the child it needs is missing.
#include <string>

#include "platform/display/Clip.h"

class VerifyController : public pf::Clip {
public:
    // Builds the pad and the interact control when asked; a bare clip has neither.
    explicit VerifyController(bool withPad = true, bool withInteract = true);

    bool hasJoystick() const;
    bool hasInteract() const;
    void showJoystick(bool show);
    void showInteract(bool show);
    void setJoystickPosition(float x, float y);
    void setInteractPosition(float x, float y);
    pf::Clip* getButtonLeft() const;
    pf::Clip* getButtonRight() const;
    pf::Clip* getButtonUp() const;
    pf::Clip* getButtonDown() const;
    pf::Clip* getButtonInteract() const;
    void setInteractText(const std::string& text);

private:
    pf::Clip* pad() const;
    pf::Clip* padButton(const char* name) const;
};
