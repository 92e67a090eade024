#pragma once
// Validation of data/text/dialogue.json, run by the build (tools/check_dialogue) and by the tests: every
// scene with its line count and portraits, every cell filled, the Chinese column's lengths and line
// breaks, the line constant names, the tips and beginner tips.
#include <string>
#include <vector>

namespace DialogueCheck {

// Problems found in the file content; empty when the data is sound.
std::vector<std::string> checkText(const std::string& json);
// Reads dataDir/text/dialogue.json and checks it, the game's loader included.
std::vector<std::string> checkDataDir(const std::string& dataDir);

} // namespace DialogueCheck
