// Every description of the text table, in every language, laid out in boxes of the widths the menus
// give descriptions: no line may begin with closing punctuation. And the check itself refuses such a
// layout when one is handed to it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/BitmapFont.h"
#include "platform/display/TextField.h"
#include "text/TextCheck.h"
#include "text/TextData.h"

namespace {

class DescriptionLayoutTest : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(pf::BitmapFont::registerGameFonts(&error)) << error;
    }
    void TearDown() override { pf::BitmapFont::reset(); }
};

bool isDescription(const std::string& key) { return key.size() > 4 && key.compare(key.size() - 4, 4, "Desc") == 0; }

} // namespace

TEST_F(DescriptionLayoutTest, TheCheckRefusesALineThatBeginsWithClosingPunctuation) {
    struct Case {
        std::vector<std::u32string> lines;
        size_t problems;
    };
    const Case cases[] = {
        {{U"敌人越来越多", U"，小心！"}, 1},
        {{U"击败首领", U"！获得奖励", U"》之后"}, 2},
        {{U"Bravo, tu as gagné", U"! Continue"}, 1},
        {{U"« Oui", U" » dit-il."}, 1},       // leading spaces do not hide the mark
        {{U"，第一行可以"}, 0},               // the first line is the text's own start
        {{U"敌人越来越多，", U"小心！"}, 0},
        {{U"Attention !", U"", U"Les boss"}, 0},
    };
    for (const Case& c : cases) {
        const auto found = TextCheck::layoutProblems("fixture", c.lines);
        EXPECT_EQ(found.size(), c.problems) << (found.empty() ? std::string() : found.front());
    }
}

TEST_F(DescriptionLayoutTest, NoShippedDescriptionLaysOutWithALineStartingOnPunctuation) {
    const TextData data = TextData::read(TextData::defaultPath());
    ASSERT_TRUE(data.readable);
    std::vector<std::string> problems;
    int laidOut = 0;
    for (const TextData::Row& row : data.rows) {
        if (!isDescription(row.key)) continue;
        for (size_t lang = 0; lang < row.entries.size(); ++lang) {
            for (float width : {180.f, 240.f, 300.f, 380.f}) {
                pf::TextField box(width, 400, row.entries[lang], pf::BitmapFont::SystemFontName, 16);
                const std::string where = row.key + " [" + std::to_string(lang) + "] at " + std::to_string(int(width));
                for (std::string& p : TextCheck::layoutProblems(where, box.lines())) problems.push_back(std::move(p));
                ++laidOut;
            }
        }
    }
    EXPECT_GT(laidOut, 1000);
    for (const std::string& p : problems) ADD_FAILURE() << p;
}
