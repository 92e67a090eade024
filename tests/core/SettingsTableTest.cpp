// The settings table: one row per named setting, the saved rows are the save tree's settings.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>

#include "core/Options.h"
#include "core/SaveData.h"

// k moves on only at saved rows, so the 27 saved settings must appear in the same order as in
// optionsToSave, with the 9 unsaved ones skipped wherever they stand. The ASSERT keeps k inside
// the list before it is used as an index.
TEST(SettingsTable, TheSavedRowsAreTheSaveTreesSettingsInOrder) {
    std::size_t k = 0;
    std::set<std::string_view> names;
    for (const Options::Setting& s : Options::settings()) {
        EXPECT_TRUE(names.insert(s.name).second) << s.name;
        if (!s.saved) continue;
        ASSERT_LT(k, SaveData::optionsToSave.size());
        EXPECT_EQ(s.name, SaveData::optionsToSave[k]);
        ++k;
    }
    EXPECT_EQ(k, 27u);
    EXPECT_EQ(Options::settings().size(), 36u);
}

TEST(SettingsTable, EachRowNamesItsOwnField) {
    const auto& rows = Options::settings();
    for (const Options::Setting& s : rows) {
        SCOPED_TRACE(std::string(s.name));
        // Compares addresses, so the look-up must return the table's own row and not a copy or
        // another row of that name.
        ASSERT_EQ(Options::settingRow(s.name), &s);
        ASSERT_TRUE(Options::setting(s.name).has_value());
        EXPECT_EQ(*Options::setting(s.name), s.field);
    }
    EXPECT_EQ(std::get<int*>(Options::settingRow("frameRate")->field), &Options::frameRate);
    EXPECT_EQ(std::get<std::string*>(Options::settingRow("difficulty")->field), &Options::difficulty);
    EXPECT_EQ(Options::settingRow("noSuchSetting"), nullptr);
}

TEST(SettingsTable, RangesAsTheLoaderChecksThem) {
    struct Row {
        const char* name;
        double lo, hi;
        std::size_t only, texts;
    };
    // The last two numbers are list lengths. The frame rate spans 30 to 60 but has a list of two
    // permitted values, which is why an import with 45 is refused; the difficulty has no range and
    // is checked against three texts.
    for (const Row& r : {Row{"startWorld", 1, 10, 0, 0}, Row{"startLevel", 1, 7, 0, 0},
                         Row{"startWave", 1, 2147483647, 0, 0}, Row{"language", 0, 5, 0, 0},
                         Row{"frameRate", 30, 60, 2, 0}, Row{"music", 0, 1, 0, 0},
                         Row{"backgroundBrightness", 0, 1, 0, 0}, Row{"difficulty", 0, 0, 0, 3}}) {
        SCOPED_TRACE(r.name);
        const Options::Setting* s = Options::settingRow(r.name);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->lo, r.lo);
        EXPECT_EQ(s->hi, r.hi);
        EXPECT_EQ(s->only.size(), r.only);
        EXPECT_EQ(s->texts.size(), r.texts);
    }
}
