#include <gtest/gtest.h>

#include "platform/display/BitmapFont.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/Renderer.h"

using namespace pf;

namespace {
class TextFieldTest : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(BitmapFont::registerGameFonts(&error)) << error;
    }
    void TearDown() override { BitmapFont::reset(); }
};

// Lit pixels inside a stage rectangle.
int lit(const Bitmap& b, Rect r) {
    int n = 0;
    for (int y = int(r.y); y < int(r.y + r.height); ++y)
        for (int x = int(r.x); x < int(r.x + r.width); ++x)
            if (x >= 0 && y >= 0 && x < b.width && y < b.height && (b.at(x, y) & 0xFFFFFF) > 0x202020) ++n;
    return n;
}
} // namespace

TEST_F(TextFieldTest, RegistersTheGameFonts) {
    for (const char* name : {"Score", "Score2", "font3", BitmapFont::SystemFontName}) {
        auto f = BitmapFont::get(name);
        ASSERT_TRUE(f) << name;
        EXPECT_GT(f->lineHeight(), f->size() * 0.9f);
    }
    EXPECT_FALSE(BitmapFont::get("Verdana"));
    EXPECT_EQ(BitmapFont::fallback(), BitmapFont::get(BitmapFont::SystemFontName));
}

TEST_F(TextFieldTest, RendersChineseAndAccentedLatinWhereTheGlyphsAre) {
    struct Case {
        const char* text;
        const char* font;
    };
    for (Case c : {Case{"你好世界", BitmapFont::SystemFontName}, Case{"ÉÀçñöü", "Score"},
                   Case{"Ärger", "font3"}, Case{"分数", "Score2"}}) {
        SCOPED_TRACE(c.text);
        Stage stage(300, 60, 0x000000);
        auto& t = stage.root().addChild(std::make_unique<TextField>(300, 60, c.text, c.font, 30, 0xFFFFFF));
        t.setHAlign(HAlign::Left);
        Rect tb = t.textBounds();
        ASSERT_GT(tb.width, 30);
        Bitmap b = Renderer::renderToBitmap(stage);
        EXPECT_GT(lit(b, tb), int(tb.width * tb.height * 0.1f));
        EXPECT_EQ(lit(b, Rect{tb.x + tb.width + 2, 0, 300 - tb.x - tb.width - 2, 60}), 0); // nothing beyond
    }
}

TEST_F(TextFieldTest, MissingGlyphsAreAddedOnFirstUse) {
    auto font = BitmapFont::get(BitmapFont::SystemFontName);
    const TexturePtr before = font->pageTexture(0);
    EXPECT_NE(font->glyph(U'龍'), nullptr);
    EXPECT_NE(font->pageTexture(0), before);        // the page was rebuilt with the new glyph
    EXPECT_EQ(font->glyph(U'\U0010FFFD'), nullptr); // not in the font: nothing, and no failure
}

TEST_F(TextFieldTest, AlignsWithinTheBox) {
    struct Case {
        HAlign h;
        VAlign v;
        float wantX, wantY; // where the text's centre should be, roughly
    };
    for (Case c : {Case{HAlign::Left, VAlign::Top, 20, 10}, Case{HAlign::Center, VAlign::Center, 200, 50},
                   Case{HAlign::Right, VAlign::Bottom, 380, 90}}) {
        TextField t(400, 100, "SCORE", "Score", 20, 0xFFFFFF);
        t.setHAlign(c.h);
        t.setVAlign(c.v);
        Rect r = t.textBounds();
        EXPECT_NEAR(r.x + r.width / 2, c.wantX, 25) << int(c.h);
        EXPECT_NEAR(r.y + r.height / 2, c.wantY, 15) << int(c.v);
        EXPECT_EQ(t.getBounds(&t), (Rect{0, 0, 400, 100})); // bounds are the box
    }
}

TEST_F(TextFieldTest, WrapsAtSpacesAndInsideChinese) {
    TextField one(1000, 200, "alpha beta gamma", "Score", 20);
    TextField wrapped(90, 200, "alpha beta gamma", "Score", 20);
    EXPECT_GT(wrapped.textBounds().height, one.textBounds().height * 2.5f);
    EXPECT_LE(wrapped.textBounds().width, 90);
    TextField chinese(70, 200, "你好世界你好世界", BitmapFont::SystemFontName, 20);
    EXPECT_GT(chinese.textBounds().height, 40);
    EXPECT_LE(chinese.textBounds().width, 70);
    TextField lines(1000, 200, "a\nb\nc", "Score", 20);
    EXPECT_GT(lines.textBounds().height, one.textBounds().height * 2.5f);
}

TEST_F(TextFieldTest, AutoScaleShrinksAndAutoSizeGrows) {
    TextField t(100, 30, "A LONG LONG CAPTION", "Score", 30);
    t.setAutoScale(true);
    EXPECT_LT(t.effectiveFontSize(), 30);
    EXPECT_LE(t.textBounds().width, 100);
    EXPECT_LE(t.textBounds().height, 30);
    TextField fits(400, 60, "OK", "Score", 30);
    fits.setAutoScale(true);
    EXPECT_EQ(fits.effectiveFontSize(), 30);

    TextField grow(10, 10, "WIDE TEXT", "Score", 20);
    grow.setAutoSize(TextAutoSize::Both);
    EXPECT_GT(grow.width(), 60);
    EXPECT_GT(grow.height(), 15);
    grow.setScale(2); // the box is scaled like any object
    EXPECT_NEAR(grow.getBounds(nullptr).width, grow.width(), 1e-3);
}

TEST_F(TextFieldTest, WidthSetterResizesTheBox) {
    TextField t(250, 40, "x", "Score", 20);
    t.setWidth(100);
    EXPECT_FLOAT_EQ(t.width(), 100);
    EXPECT_FLOAT_EQ(t.scaleX(), 1);
}

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
    struct Case {
        std::string in;
        std::u32string out;
    };
    const Case cases[] = {{"Ab", U"Ab"},       {"é", U"é"},
                          {"微软", U"微软"},   {"\xF0\x9F\x98\x80", U"\U0001F600"},
                          {"\xC3", U"\uFFFD"}, {"\xFFz", U"\uFFFDz"}};
    for (const Case& c : cases) {
        std::u32string got;
        for (size_t i = 0; i < c.in.size();)
            got += decodeUtf8(c.in, i);
        EXPECT_EQ(got, c.out) << c.in;
    }
}

TEST_F(TextFieldTest, TextDrawnBeforeAPageChangeInTheSameFrameStaysIntact) {
    // The second field brings glyphs the page lacks, so the page is rebuilt after the first was queued.
    Stage stage(300, 100, 0x000000);
    auto& first = stage.root().addChild(std::make_unique<TextField>(300, 50, "HH", "Score", 30, 0xFFFFFF));
    first.setHAlign(HAlign::Left);
    auto& second = stage.root().addChild(std::make_unique<TextField>(300, 50, "鬱鬱", "Score", 30, 0xFFFFFF));
    second.setY(50);
    Bitmap b = Renderer::renderToBitmap(stage);
    Rect tb = first.textBounds();
    int inside = lit(b, tb);
    EXPECT_GT(inside, int(tb.width * tb.height * 0.2f));
    EXPECT_LT(inside, int(tb.width * tb.height * 0.9f)); // letters, not solid blocks
}

// Wrapped at every width from a few letters up, no line starts with closing punctuation or a French
// "! ? : ; »" cut off its word, and no line ends with opening punctuation.
TEST_F(TextFieldTest, LineBreaksKeepPunctuationWithItsWords) {
    const char* const texts[] = {
        "敌人越来越多，小心！击败首领：获得奖励。",
        "连续完美波次（不被击中）会带来额外的奖励波次，别错过！",
        "“星星”会一直飞向锁定的敌人；蓄力射击散射三道。",
        "Bravo, tu as gagné ! Continue : encore une vague ; prêt ? « Oui » dit-il.",
        "Attention ! Les boss arrivent ! Es-tu prêt ? Alors vas-y !",
    };
    for (const char* text : texts) {
        for (float width = 40; width <= 400; width += 7) {
            TextField f(width, 400, text, "font3", 16);
            const std::vector<std::u32string> lines = f.lines();
            ASSERT_FALSE(lines.empty());
            for (size_t i = 0; i < lines.size(); ++i) {
                std::u32string l = lines[i];
                while (!l.empty() && l.front() == U' ') l.erase(0, 1);
                while (!l.empty() && l.back() == U' ') l.pop_back();
                if (l.empty()) continue;
                if (i > 0 && l.size() > 1) {
                    EXPECT_FALSE(std::u32string(U"，。、！？；：）》”!?:;»").find(l.front()) != std::u32string::npos)
                        << text << " width " << width << " line " << i;
                }
                if (i + 1 < lines.size() && l.size() > 1) {
                    EXPECT_FALSE(l.back() == U'（' || l.back() == U'“' || l.back() == U'«')
                        << text << " width " << width << " line " << i;
                }
            }
        }
    }
}
