#pragma once
// The words drawn into the menu layouts (button faces, headings, notices), in every language of the text
// table. The layouts name a word by its English form; the menus show it in the current language, so a
// screen reads in one language whichever that is.
#include <string>
#include <string_view>

class LayoutText {
public:
    LayoutText() = delete;

    // `english` in the current language; a word the table does not hold (a number, a name, an arrow)
    // comes back unchanged.
    static std::string local(std::string_view english);
    // The same for a given text column (0 Chinese, 1 English, 2 Spanish, 3 Portuguese, 4 German, 5 French).
    static std::string in(std::string_view english, int column);
    // Whether the table holds the word.
    static bool has(std::string_view english);
};
