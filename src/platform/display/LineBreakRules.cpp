#include "platform/display/LineBreakRules.h"

#include <algorithm>
#include <array>

namespace pf {

namespace {

constexpr std::array<char32_t, 34> CLOSING = {
    U'，', U'。', U'、', U'！', U'？', U'；', U'：', U'）', U'」', U'』', U'】', U'》', U'〉', U'”', U'’',
    U'…', U'·', U'～', U'〕', U'］', U'｝', U'％', U'．', U'!', U'?', U',', U'.', U':', U';', U')', U']',
    U'}', U'»', U'%'};
constexpr std::array<char32_t, 14> OPENING = {U'（', U'「', U'『', U'【', U'《', U'〈', U'“', U'‘', U'〔',
                                              U'［', U'｛', U'(', U'[', U'«'};

} // namespace

bool LineBreakRules::closing(char32_t c) { return std::find(CLOSING.begin(), CLOSING.end(), c) != CLOSING.end(); }

bool LineBreakRules::opening(char32_t c) { return std::find(OPENING.begin(), OPENING.end(), c) != OPENING.end(); }

bool LineBreakRules::breaksAtSpace(char32_t before, char32_t after) {
    // A space before closing punctuation (French "! ? : ; »", "10 %", "sollen …") holds too: breaking
    // there would start the next line with the mark.
    if (before == U'«' || opening(before)) return false;
    return !closing(after);
}

size_t LineBreakRules::cutBefore(const std::vector<char32_t>& text, size_t lineStart, size_t cut) {
    auto bad = [&](size_t k) {
        if (opening(text[k - 1])) return true;
        if (k >= text.size()) return false;
        if (closing(text[k])) return true;
        // A space that must hold: the line would start with it and then "!" or "»".
        return text[k] == U' ' && k + 1 < text.size() && !breaksAtSpace(text[k - 1], text[k + 1]);
    };
    size_t at = cut;
    while (at > lineStart + 1 && bad(at)) --at;
    return bad(at) ? cut : at;
}

} // namespace pf
