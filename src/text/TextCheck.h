#pragma once
// The rules the text data keeps, shared by the build's data check (tools/check_strings.cpp) and tests.
#include <string>
#include <vector>

#include "text/TextData.h"

class TextCheck {
public:
    TextCheck() = delete;

    // Every key that the game puts together at run time (world, level, player-count, character, weapon,
    // costume, description, medal, cheat, handicap, control-scheme, perk and scope keys), with the
    // characters under both their shop ids and their roster ids.
    static std::vector<std::string> composedKeys();

    // Medal ids in the order of the medal table.
    static const std::vector<std::string>& medalIds();
    // Character ids as the shop's character table names them.
    static const std::vector<std::string>& shopCharacterIds();

    // Everything wrong with the data; empty when it is fit to ship.
    static std::vector<std::string> problems(const TextData& data);

    // What is wrong with a text as a box laid it out: a line after the first that begins with closing
    // punctuation ("，" "！" "》" "!" "»"), which reads as a stray mark. `where` names the text in the reports.
    static std::vector<std::string> layoutProblems(const std::string& where, const std::vector<std::u32string>& lines);
};
