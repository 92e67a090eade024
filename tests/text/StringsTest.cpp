/*
 * Checks the game's text table: how a key and the current language pick a string, how descriptions
 * are joined from parts, and which composed keys must exist. The tests share two pieces of global
 * state, the Strings table and Options::language, which the fixture sets back around each test.
 * Expected texts come either from literals or from a second, separate read of the data file, which
 * holds the texts before anything is joined to them. Most lookups go from a key to a row and then
 * to one column, where 0 is Chinese and 1 is English.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Options.h"
#include "text/ChineseText.h"
#include "text/Strings.h"
#include "text/TextCheck.h"
#include "text/TextData.h"

namespace {

// Each test sets the language it reads; the table itself is shared and read-only after start-up.
class StringsTest : public ::testing::Test {
protected:
    // The costume test needs this reset: initCostumesDescs() changes rows in place, and a table
    // already extended by it would spoil the "before" texts there and the Chinese comparison in
    // ColumnZeroIsTheChineseText.
    void SetUp() override {
        Strings::reset();
        Options::language = 0;
    }
    // The language is a global that other suites in the same process would otherwise inherit from
    // the last test run here.
    void TearDown() override { Options::language = 0; }
    // Read on first use and kept for the rest of the process, so Strings::reset() does not touch
    // it and references returned by raw() stay valid across tests.
    static const TextData& data() {
        static const TextData d = TextData::read(TextData::defaultPath());
        return d;
    }
    // The text as the file holds it, without joined speed or perk texts. The key must exist, since
    // the result of find() is dereferenced unchecked.
    static const std::string& raw(const std::string& key, int column) {
        return data().find(key)->entries.at(column);
    }
};

// The size test has to come first: the subtraction is unsigned, so a tail longer than s would wrap
// round to a huge position and compare() would throw.
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The search resumes one byte after each hit, so overlapping hits count: "aa" occurs twice in
// "aaa". An empty part is found at each position and at the end, giving size + 1, so an empty perk
// text cannot pass as found once in a longer text.
size_t count(const std::string& s, const std::string& part) {
    size_t n = 0;
    for (size_t at = s.find(part); at != std::string::npos; at = s.find(part, at + 1)) ++n;
    return n;
}

} // namespace

TEST_F(StringsTest, TableBuildsFromTheShippedData) {
    EXPECT_EQ(Strings::loadError(), "");
    EXPECT_EQ(ChineseText::loadError(), "");
    EXPECT_EQ(Strings::HUDscore()[1], "SCORE:");
    EXPECT_EQ(Strings::HUDscore()[0], "分数:");
}

TEST_F(StringsTest, GetFallsBackToColumnZeroWhereDirectReadersDoNot) {
    // Gaps in columns 1, 3 and 5 exercise the fallback; the second row lacks the fallback entry
    // itself.
    const TextRow row{"中文", "", "español", "", "Deutsch", ""};
    const TextRow noChinese{"", "", "", "", "", "français"};
    struct Case {
        int language;
        const TextRow* row;
        const char* viaGet;
        const char* direct;
    };
    // For language 3, row[3] is a gap, so get() goes on to row[0] and yields "中文", while at()
    // hands back the gap. With noChinese and language 1 both columns are blank, so the fallback
    // has nothing to offer either.
    const Case cases[] = {
        {0, &row, "中文", "中文"},      {1, &row, "中文", ""},         {2, &row, "español", "español"},
        {3, &row, "中文", ""},          {4, &row, "Deutsch", "Deutsch"}, {5, &row, "中文", ""},
        {-1, &row, "中文", ""},         {6, &row, "中文", ""},           // no such column: a missing entry
        {1, &noChinese, "", ""},        {5, &noChinese, "français", "français"},
    };
    for (const Case& c : cases) {
        Options::language = c.language;
        EXPECT_EQ(Strings::get(*c.row), c.viaGet) << "language " << c.language;
        EXPECT_EQ(Strings::at(*c.row), c.direct) << "language " << c.language;
    }
}

TEST_F(StringsTest, LanguageIndexPicksTheColumnForGetAndDirectReadsAlike) {
    for (int k = 0; k < TEXT_COLUMNS; ++k) {
        Options::language = k;
        // Because get() falls back to Chinese, this equality also shows that column k is filled: a
        // gap would bring back column 0 instead of the blank raw entry.
        EXPECT_EQ(Strings::get(Strings::world3()), raw("world3", k));
        EXPECT_EQ(Strings::at(Strings::world3()), raw("world3", k));
        EXPECT_EQ(Strings::get("level4_2"), raw("level4_2", k));
    }
    // A fixed French word ties index 5 to its language; the loop above would still pass if two
    // columns were swapped in the data file.
    Options::language = 5;
    EXPECT_EQ(Strings::get(Strings::owned()), "Possédé");
}

TEST_F(StringsTest, UnknownKeysHaveNoRow) {
    EXPECT_EQ(Strings::find("world11"), nullptr);
    EXPECT_EQ(Strings::find("hudscore"), nullptr); // keys are case-sensitive
    EXPECT_EQ(Strings::get("world11"), "");
    // Gives a row even for an unknown key, so callers can index it without the null check that
    // find() calls for.
    const TextRow& empty = Strings::rowOrEmpty("level0_1");
    for (const std::string& e : empty) EXPECT_EQ(e, "");
}

TEST_F(StringsTest, CharacterDescriptionsEndWithTheirSpeedText) {
    struct Case {
        const char* description;
        const char* speed;
    };
    const Case cases[] = {{"brodinDesc", "averageSpeed"}, {"zelviaDesc", "slowSpeed"},
                          {"kestorDesc", "slowSpeed"},     {"imriDesc", "averageSpeed"},
                          {"tumbixDesc", "fastSpeed"},     {"drytumbixDesc", "fastSpeed"},
                          {"zeriverazaDesc", "slowSpeed"}, {"selvineDesc", "averageSpeed"}};
    // The expected value is a plain concatenation, so the join adds no separator: any blank
    // between the two sentences has to come from the data.
    for (const Case& c : cases)
        for (int k = 0; k < TEXT_COLUMNS; ++k)
            EXPECT_EQ((*Strings::find(c.description))[k], raw(c.description, k) + raw(c.speed, k))
                << c.description << " column " << k;

    Options::language = 1;
    EXPECT_TRUE(endsWith(Strings::get(Strings::brodinDesc()), ". Average movement speed."));
    Options::language = 0;
    // Chinese joins without a blank.
    EXPECT_EQ(Strings::get(Strings::brodinDesc()), ChineseText::brodinDesc() + "移动速度中等。");
    Options::language = 2;
    EXPECT_TRUE(endsWith(Strings::get(Strings::zelviaDesc()), Strings::slowSpeed()[2]));
    Options::language = 5;
    EXPECT_TRUE(endsWith(Strings::at(Strings::tumbixDesc()), Strings::fastSpeed()[5]));
}

TEST_F(StringsTest, ColumnZeroIsTheChineseText) {
    // Only the eight character descriptions differ from the Chinese texts: they carry the speed text.
    std::vector<std::string> differing;
    // Key numbers, rows and TEXT_KEY_NAMES run in parallel, so one index serves all three.
    for (int i = 0; i < TEXT_ROW_COUNT; ++i) {
        auto key = static_cast<TextKey>(i);
        if (Strings::row(key)[0] != ChineseText::text(key)) differing.emplace_back(TEXT_KEY_NAMES[i]);
    }
    // The names are gathered in key order, so the list must keep that order too; moving one of
    // these keys in the table means moving it here.
    EXPECT_EQ(differing, (std::vector<std::string>{"brodinDesc", "zelviaDesc", "kestorDesc", "imriDesc", "tumbixDesc",
                                                   "drytumbixDesc", "zeriverazaDesc", "selvineDesc"}));
    EXPECT_EQ(Strings::HUDhiscore()[0], "历史最高分");
}

TEST_F(StringsTest, AliasesShareOneRow) {
    // Addresses are compared, not texts: two separate rows with equal wording would not do.
    EXPECT_EQ(&Strings::extraHeart2Desc(), &Strings::extraHeart1Desc());
    EXPECT_EQ(&Strings::extraBomb2Desc(), &Strings::extraBomb1Desc());
    EXPECT_EQ(Strings::find("extraHeart2Desc"), &Strings::extraHeart1Desc());
    EXPECT_EQ(Strings::find("extraBomb2Desc"), &Strings::extraBomb1Desc());
    EXPECT_NE(Strings::find("extraHeart2"), Strings::find("extraHeart1")); // the names differ
}

TEST_F(StringsTest, UpperCase) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Only the first character is raised, which is why "straße" keeps its ß. Letters take several
    // bytes in UTF-8, and some pairs lie far apart, such as ÿ (U+00FF) and Ÿ (U+0178), so a fixed
    // offset would not serve. The "\xFF" literal is split because A and B are hex digits and would
    // be read as part of the escape.
    const Case cases[] = {
        {"", ""},
        {"high score", "High score"},
        {"HIGH SCORE", "High score"},
        {"récord", "Récord"},
        {"ÉCOLE ÀÇÈ", "École àçè"},
        {"über", "Über"},
        {"ñandú", "Ñandú"},
        {"ŒUVRE", "Œuvre"},
        {"ÿ", "Ÿ"},
        {"ŸÀ", "Ÿà"},
        {"łódź", "Łódź"},
        {"straße", "Straße"},
        {"ПРИВЕТ", "Привет"},
        {"ωμέγα", "Ωμέγα"},
        {"1ÈRE FOIS", "1ère fois"}, // no letter first: kept, the rest lowered
        {"最高分", "最高分"},
        {"\xFF" "AB", "\xFF" "ab"}, // a stray byte is kept as it stands
    };
    for (const Case& c : cases) EXPECT_EQ(Strings::upperCase(c.in), c.out) << c.in;
    // The one use: the best-score line of the results.
    Options::language = 4;
    EXPECT_EQ(Strings::upperCase(Strings::get(Strings::highscore())), "Highscore");
    Options::language = 2;
    EXPECT_EQ(Strings::upperCase(Strings::get(Strings::highscore())), "Récord");
}

TEST_F(StringsTest, FullUpperCaseTurnsEveryLetter) {
    // Unlike upperCase(), ß must change here and becomes two letters: "Größe" gives "GRÖSSE".
    struct Case {
        const char* in;
        const char* out;
    } const cases[] = {
        {"Argent", "ARGENT"},   {"crédito", "CRÉDITO"}, {"ação", "AÇÃO"},   {"Größe", "GRÖSSE"},
        {"élève", "ÉLÈVE"},     {"año", "AÑO"},         {"金币", "金币"},   {"x1.5 ÿ", "X1.5 Ÿ"},
        {"\xFF" "ab", "\xFF" "AB"}, // a stray byte is kept as it stands
    };
    for (const Case& c : cases) EXPECT_EQ(Strings::fullUpperCase(c.in), c.out) << c.in;
}

TEST_F(StringsTest, CostumeDescriptionsTakeTheirPerkTextOnce) {
    // Copies, not references, because initCostumesDescs() rewrites the rows. The list is flat,
    // ordered by character, costume, then column: with six columns, p = 1, n = 2, c = 3 is entry
    // (1 * 4 + 1) * 6 + 3 = 33.
    std::vector<std::string> before;
    for (size_t p = 0; p < Strings::CHARACTER_IDS.size(); ++p)
        for (int n = 1; n <= 4; ++n)
            for (int c = 0; c < TEXT_COLUMNS; ++c)
                before.push_back((*Strings::find(Strings::descKey(Strings::costumeKey(Strings::CHARACTER_IDS[p], n))))[c]);

    for (int run = 1; run <= 2; ++run) {
        Strings::initCostumesDescs(); // a second run must change nothing
        EXPECT_TRUE(Strings::costumesDescsDone());
        // Restarts with each run and must advance in the same nesting order that filled the list.
        size_t i = 0;
        for (size_t p = 0; p < Strings::CHARACTER_IDS.size(); ++p) {
            for (int n = 1; n <= 4; ++n) {
                const std::string key = Strings::descKey(Strings::costumeKey(Strings::CHARACTER_IDS[p], n));
                // The character index is zero-based and the costume number starts at 1, as in the
                // shop table test below.
                const TextRow& perk = *Strings::find(Strings::costumePerk(static_cast<int>(p), n));
                for (int c = 0; c < TEXT_COLUMNS; ++c, ++i) {
                    const std::string& text = (*Strings::find(key))[c];
                    EXPECT_EQ(text, before[i] + perk[c]) << key << " column " << c << " run " << run;
                    // Catches what the line above cannot: a perk text already present in the data
                    // file would match before + perk, yet appear twice.
                    EXPECT_EQ(count(text, perk[c]), 1u) << key << " column " << c;
                }
            }
        }
    }
    // Chinese perk texts join without a blank; the others begin with one.
    EXPECT_EQ(Strings::brodincostume1Desc()[0], ChineseText::brodincostume1Desc() + ChineseText::fasterCharge());
    EXPECT_TRUE(endsWith(Strings::brodincostume1Desc()[1], ". Boosts your weapon charge rates slightly."));
    EXPECT_TRUE(endsWith(Strings::kestorcostume3Desc()[1], " Boosts your movement speed."));
}

TEST_F(StringsTest, CostumePerksFollowTheShopTable) {
    for (int p = 0; p < 8; ++p) EXPECT_EQ(Strings::costumePerk(p, 1), "fasterCharge");
    EXPECT_EQ(Strings::costumePerk(2, 3), "fasterMovement");
    EXPECT_EQ(Strings::costumePerk(6, 2), "grazeRadius");
    EXPECT_EQ(Strings::costumePerk(7, 4), "strongerBombs");
    // 8 and 5 are the first values past the character and costume ranges.
    EXPECT_EQ(Strings::costumePerk(8, 1), "");
    EXPECT_EQ(Strings::costumePerk(0, 5), "");
}

TEST_F(StringsTest, EveryComposedKeyFindsAFullRow) {
    std::vector<std::string> keys = TextCheck::composedKeys();
    // Guards against a short or empty key list, with which the loop would pass without testing
    // much.
    ASSERT_GT(keys.size(), 600u);
    for (const std::string& key : keys) {
        const TextRow* row = Strings::find(key);
        // ASSERT rather than EXPECT, since the next line dereferences the row.
        ASSERT_NE(row, nullptr) << key;
        for (int c = 0; c < TEXT_COLUMNS; ++c) EXPECT_FALSE((*row)[c].empty()) << key << " column " << c;
    }
}

TEST_F(StringsTest, ComposedKeysOfCharactersWeaponsCostumesMedalsAndWorlds) {
    // The shop's ids and the roster's ids of each character reach the same rows.
    for (size_t p = 0; p < 8; ++p) {
        // The two id lists are parallel: position p means the same character in both.
        const std::string shop = TextCheck::shopCharacterIds()[p];
        const std::string roster(Strings::CHARACTER_IDS[p]);
        EXPECT_EQ(Strings::find(shop), Strings::find(roster)) << shop;
        EXPECT_EQ(Strings::find(Strings::descKey(shop)), Strings::find(Strings::descKey(roster))) << shop;
        for (int n = 1; n <= 3; ++n) {
            // Needed beside the equality below, which two missing rows would also satisfy, null
            // being equal to null.
            EXPECT_NE(Strings::find(Strings::weaponKey(shop, n)), nullptr) << shop << n;
            EXPECT_EQ(Strings::find(Strings::weaponKey(shop, n)), Strings::find(Strings::weaponKey(roster, n)));
            EXPECT_EQ(Strings::find(Strings::descKey(Strings::weaponKey(shop, n))),
                      Strings::find(Strings::descKey(Strings::weaponKey(roster, n))));
        }
        for (int n = 1; n <= 4; ++n) {
            EXPECT_NE(Strings::find(Strings::costumeKey(shop, n)), nullptr) << shop << n;
            EXPECT_EQ(Strings::find(Strings::descKey(Strings::costumeKey(shop, n))),
                      Strings::find(Strings::descKey(Strings::costumeKey(roster, n))));
        }
    }
    // One character goes by two ids, and the accessors use either, so both spellings must end at
    // the same row.
    EXPECT_EQ(Strings::find("zeriverazawep2"), &Strings::slimebunnywep2());
    EXPECT_EQ(Strings::find("slimebunny"), &Strings::zeriveraza());
    EXPECT_EQ(Strings::find("slimebunnyM"), &Strings::zeriverazaM());
    Options::language = 1;
    EXPECT_EQ(Strings::get("zeriverazawep3"), "Judgement Flame");
    EXPECT_EQ(Strings::get("zeriverazacostume4"), "Magic Heart");

    ASSERT_EQ(TextCheck::medalIds().size(), 75u);
    for (const std::string& id : TextCheck::medalIds()) {
        EXPECT_NE(Strings::find(id), nullptr) << id;
        EXPECT_NE(Strings::find(Strings::descKey(id)), nullptr) << id;
    }
    for (int w = 1; w <= 10; ++w) {
        EXPECT_NE(Strings::find(Strings::worldKey(w)), nullptr) << w;
        EXPECT_NE(Strings::find("world" + std::to_string(w) + "M"), nullptr) << w;
        for (int s = 1; s <= 7; ++s) EXPECT_NE(Strings::find(Strings::levelKey(w, s)), nullptr) << w << "-" << s;
    }
    for (int n = 1; n <= 4; ++n) EXPECT_NE(Strings::find(Strings::playersKey(n)), nullptr);
}

TEST_F(StringsTest, SurvivalSlotsCarrySurvivalNames) {
    Options::language = 1;
    for (int w = 1; w <= 10; ++w)
        for (int s = 1; s <= 7; ++s) {
            // Slot 7 of each world, plus slot 6 of world 10, makes 11 of the 70 levels. Comparing
            // with the flag checks both ways: an ordinary level must not carry the word.
            const bool survival = s == 7 || (w == 10 && s == 6);
            EXPECT_EQ(Strings::get(Strings::levelKey(w, s)).find("Survival") != std::string::npos, survival)
                << w << "-" << s;
        }
    EXPECT_EQ(Strings::get("level10_7"), "Ultimate Survival");
    EXPECT_EQ(Strings::get("level5_7"), "Swamp Survival");
}

TEST_F(StringsTest, StartWaveBubbleBreaksTheLineInEnglishOnly) {
    EXPECT_EQ(Strings::waveBubble()[1], "Starting wave selected: \n");
    for (int c : {0, 2, 3, 4, 5}) {
        const std::string& e = Strings::waveBubble()[c];
        EXPECT_EQ(e.find('\n'), std::string::npos) << c;
        // back() needs a non-empty entry. Looking at one byte is enough, as no byte of a
        // multi-byte UTF-8 character equals a blank.
        EXPECT_NE(e.back(), ' ') << c;
    }
}
