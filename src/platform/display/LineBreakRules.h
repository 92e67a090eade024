#pragma once
// Where a line of text may not break: no line starts with closing punctuation or ends with opening
// punctuation (Chinese "，" "！" "》", Latin "!" ")"), and a space before closing punctuation (French
// "! ? : ; »", "10 %") or after opening punctuation ("«") holds its neighbours together. Besides spaces, a
// line may break after a "/" (a long path) and beside a Chinese or Japanese character; a Latin word is
// broken inside only when it alone is wider than the line.
#include <cstddef>
#include <vector>

namespace pf {

class LineBreakRules {
public:
    LineBreakRules() = delete;

    static bool closing(char32_t c);
    static bool opening(char32_t c);
    // Whether a space between `before` and `after` is a place to break.
    static bool breaksAtSpace(char32_t before, char32_t after);
    // A break before `text[cut]` (a line running from `lineStart`) moved back until the rules hold;
    // stays at `cut` when no earlier place inside the line does.
    static size_t cutBefore(const std::vector<char32_t>& text, size_t lineStart, size_t cut);
    // Characters written without spaces between words, so a line may break beside any of them.
    static bool ideographic(char32_t c);
    // The last place inside the line running from `lineStart` up to `text[end]` (the character that did not
    // fit) where it may break other than at a space: after a "/" or beside an ideographic character, with
    // the punctuation rules above. `lineStart` when there is none.
    static size_t lastBreakInWords(const std::vector<char32_t>& text, size_t lineStart, size_t end);
};

} // namespace pf
