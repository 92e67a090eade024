/*
 * Translates controls to the mapping table's names and back through one array indexed by the
 * enum's value.
 */
#include "platform/input/Controls.h"

#include <array>

namespace pf {

namespace {
// Must keep the order of Control: two swapped names would mislabel both controls in both
// directions.
constexpr std::array<std::string_view, CONTROL_COUNT> names{
    "LS_X",     "LS_Y",      "RS_X",        "RS_Y",         "LS",    "RS",    "LB",   "RB",
    "LT",       "RT",        "DPAD_UP",     "DPAD_DOWN",    "DPAD_LEFT", "DPAD_RIGHT",
    "ACTION_UP", "ACTION_DOWN", "ACTION_LEFT", "ACTION_RIGHT", "BACK", "START", "MENU", "SHARE",
    "OPTIONS",  "TRACKPAD",  "SELECT"};
}

std::string_view controlName(Control c) {
    int i = static_cast<int>(c);
    // Control::Count and casts from outside the range give an empty view.
    return i >= 0 && i < CONTROL_COUNT ? names[static_cast<size_t>(i)] : std::string_view();
}

std::optional<Control> controlFromName(std::string_view name) {
    for (int i = 0; i < CONTROL_COUNT; ++i)
        if (names[static_cast<size_t>(i)] == name) return static_cast<Control>(i);
    return std::nullopt;
}

} // namespace pf
