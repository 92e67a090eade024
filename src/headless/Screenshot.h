#pragma once
// The headless runner's picture of a frame.
#include <string>

#include "platform/display/Stage.h"

namespace headless {

// Draws the stage with the software renderer and writes it as PNG. False with `error` set on failure.
bool writeScreenshot(pf::Stage& stage, const std::string& path, std::string* error);

} // namespace headless
