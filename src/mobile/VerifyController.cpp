/*
 * Builds a touch pad and an interact button as named children and later finds them again by those
 * names. The constructor decides which parts exist; every other method looks its part up first and
 * quietly does nothing, or gives null, when it is absent. The names set in the constructor must
 * therefore match those used in the lookups.
 */
#include "mobile/VerifyController.h"

#include "menus/MenuWidgets.h"
#include "platform/display/TextField.h"

VerifyController::VerifyController(bool withPad, bool withInteract) {
    stop();
    if (withPad) {
        auto pad = std::make_unique<pf::Clip>();
        pad->setName("joystick");
        const struct {
            const char* name;
            const char* label;
            // Offsets are from the pad's own origin, so moving the pad carries all four arrows
            // along.
            float x, y;
        } arrows[] = {{"button_left", "<", -60, 0}, {"button_right", ">", 60, 0}, {"button_up", "^", 0, -60},
                      {"button_down", "v", 0, 60}};
        for (const auto& a : arrows) {
            auto b = std::make_unique<MenuButton>(a.label, 56, 56);
            b->setName(a.name);
            b->setPosition(a.x, a.y);
            pad->addChild(std::move(b));
        }
        addChild(std::move(pad));
    }
    if (withInteract) {
        auto interact = std::make_unique<MenuButton>("", 90, 90);
        interact->setName("button_interact");
        auto text = menuText("", 80, 40, 20);
        text->setName("text_name");
        // Minus half of the 80 and 40 given to the label, to centre it on the button's origin.
        text->setPosition(-40, -20);
        interact->addChild(std::move(text));
        addChild(std::move(interact));
    }
}

// Looked up on each call and not cached, so a child that was removed leaves no stale pointer. The
// cast gives null for a missing child and for one of another type.
pf::Clip* VerifyController::pad() const { return dynamic_cast<pf::Clip*>(getChildByName("joystick")); }

pf::Clip* VerifyController::padButton(const char* name) const {
    pf::Clip* p = pad();
    return p ? dynamic_cast<pf::Clip*>(p->getChildByName(name)) : nullptr;
}

bool VerifyController::hasJoystick() const { return pad() != nullptr; }
bool VerifyController::hasInteract() const { return getButtonInteract() != nullptr; }

// Visibility and pointer input change together, so a hidden pad is not left taking presses.
void VerifyController::showJoystick(bool show) {
    if (pf::Clip* p = pad()) {
        p->setVisible(show);
        p->setPointerEnabled(show);
    }
}

void VerifyController::showInteract(bool show) {
    pf::Clip* b = getButtonInteract();
    if (!b) return;
    b->setVisible(show);
    b->setPointerEnabled(show);
    // The label lies inside the button; it is made untouchable so that it does not take the touch
    // meant for the button.
    if (show)
        if (auto* t = b->getChildByName("text_name")) t->setTouchable(false);
}

void VerifyController::setJoystickPosition(float x, float y) {
    if (pf::Clip* p = pad()) p->setPosition(x, y);
}

void VerifyController::setInteractPosition(float x, float y) {
    if (pf::Clip* b = getButtonInteract()) b->setPosition(x, y);
}

// Each of these gives null when the pad or the arrow is missing, so callers must test the result.
pf::Clip* VerifyController::getButtonLeft() const { return padButton("button_left"); }
pf::Clip* VerifyController::getButtonRight() const { return padButton("button_right"); }
pf::Clip* VerifyController::getButtonUp() const { return padButton("button_up"); }
pf::Clip* VerifyController::getButtonDown() const { return padButton("button_down"); }

pf::Clip* VerifyController::getButtonInteract() const {
    return dynamic_cast<pf::Clip*>(getChildByName("button_interact"));
}

void VerifyController::setInteractText(const std::string& text) {
    pf::Clip* b = getButtonInteract();
    if (!b) return;
    // Setting text needs the real field type, hence the cast; a child of another kind under this
    // name is left alone.
    if (auto* t = dynamic_cast<pf::TextField*>(b->getChildByName("text_name"))) {
        t->setText(text);
        t->setTouchable(false);
    }
}
