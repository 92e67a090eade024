#pragma once
// The binder's named actions as the shell reads them, and scripted presses of them by name (the headless
// runner's input scripts, tests). Without a binder nothing is active.
#include <string>

namespace InputActions {

bool active(const std::string& action);
void consume(const std::string& action);
// Holds the action as if one of its inputs were pressed, until release.
void press(const std::string& action);
void release(const std::string& action);
// Forgets the script keys (Keys::reset calls it when the binder goes).
void reset();

} // namespace InputActions
