#pragma once
// The named controls of a game controller, as the controller-mapping table produces them.
#include <optional>
#include <string_view>

namespace pf {

enum class Control {
    LeftStickX, LeftStickY, RightStickX, RightStickY, LeftStickPress, RightStickPress,
    LeftBumper, RightBumper, LeftTrigger, RightTrigger,
    DPadUp, DPadDown, DPadLeft, DPadRight,
    ActionUp, ActionDown, ActionLeft, ActionRight,
    Back, Start, Menu, Share, Options, Trackpad, Select,
    Count
};

constexpr int CONTROL_COUNT = static_cast<int>(Control::Count);

// Stick axes report -1 to 1 (0 at rest, y growing downward); everything else 0 to 1.
constexpr bool isStickAxis(Control c) {
    return c == Control::LeftStickX || c == Control::LeftStickY || c == Control::RightStickX ||
           c == Control::RightStickY;
}

// Held means above the middle of the output range.
constexpr bool isHeldValue(Control c, double value) { return isStickAxis(c) ? value > 0 : value > 0.5; }

// Names used in the mapping table ("LS_X", "DPAD_UP", "ACTION_DOWN", ...).
std::string_view controlName(Control c);
std::optional<Control> controlFromName(std::string_view name);

} // namespace pf
