#pragma once
// The start-up frames of the main menu (splash, intro branch, the two renderer error screens) and the
// title: their placeholder layouts and the title's labels. The set-ups are members of MainMenu.
#include <string>

namespace title {
// The title's button labels in the current language, by button name ("b1".."b6").
std::string label(const std::string& button);
} // namespace title
