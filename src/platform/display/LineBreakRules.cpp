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

bool LineBreakRules::ideographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x303F)     // radicals, CJK symbols and punctuation
           || (c >= 0x3040 && c <= 0x30FF)  // kana
           || (c >= 0x3400 && c <= 0x4DBF)  // ideographs, extension A
           || (c >= 0x4E00 && c <= 0x9FFF)  // ideographs
           || (c >= 0xAC00 && c <= 0xD7AF)  // hangul syllables
           || (c >= 0xF900 && c <= 0xFAFF)  // compatibility ideographs
           || (c >= 0xFF00 && c <= 0xFFEF)  // full-width forms
           || (c >= 0x20000 && c <= 0x3FFFF);
}

size_t LineBreakRules::lastBreakInWords(const std::vector<char32_t>& text, size_t lineStart, size_t end) {
    for (size_t k = std::min(end, text.size()); k > lineStart; --k) {
        const char32_t before = text[k - 1];
        const char32_t after = k < text.size() ? text[k] : U'\0';
        if (before == U' ' || after == U' ' || opening(before) || closing(after)) continue;
        if (before == U'/' || ideographic(before) || ideographic(after)) return k;
    }
    return lineStart;
}

} // namespace pf
