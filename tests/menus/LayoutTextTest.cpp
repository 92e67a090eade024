// The layouts' words follow the player's language, and what is not a layout word passes through.
#include <gtest/gtest.h>

#include "core/Options.h"
#include "menus/LayoutText.h"
#include "menus/MenuWidgets.h"
#include "platform/display/TextField.h"

namespace {

// Remembers the language when it is created and puts it back when the scope ends, even if the test
// leaves early, because the option is static.
struct LanguageGuard {
    int was = Options::language;
    ~LanguageGuard() { Options::language = was; }
};

} // namespace

TEST(LayoutText, WordsShowInTheColumnOfTheLanguage) {
    struct Case {
        const char* english;
        int column;
        const char* shown;
    };
    // Column 1 is English. The cases mix translated words, texts such as F11 that come back
    // unchanged, and column 9, which does not exist and falls back to English.
    const Case cases[] = {
        {"Back", 0, "返回"},         {"Back", 1, "Back"},          {"Back", 4, "Zurück"},
        {"Buy this?", 5, "Acheter ceci ?"}, {"Cheats on", 2, "Trucos activos"}, {"Shop", 3, "Loja"},
        {"F11", 0, "F11"},           {"<", 4, "<"},                {"Back", 9, "Back"}, // no such column: English
    };
    for (const Case& c : cases) EXPECT_EQ(LayoutText::in(c.english, c.column), c.shown) << c.english << " " << c.column;
    EXPECT_FALSE(LayoutText::has("Brodin"));
}

TEST(LayoutText, MenuButtonsAndTextsSpeakTheCurrentLanguage) {
    LanguageGuard guard;
    Options::language = 0;
    // Each widget is built after the language is set, so its text must be in the language current
    // at that moment.
    EXPECT_EQ(MenuButton("Play").label().text(), "开始");
    Options::language = 4;
    EXPECT_EQ(menuText("Level select", 200, 40, 20)->text(), "Levelauswahl");
    EXPECT_EQ(menuText("1-1", 200, 40, 20)->text(), "1-1");
}
