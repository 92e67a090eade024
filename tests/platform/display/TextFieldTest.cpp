/*
 * Checks text fields from font registration to pixels: fonts are registered, fields are built with
 * a box, font and size, and the laid-out result is read back as bounds, lines, formats and link
 * hits. Where drawing matters, fields are put on a stage, rendered to a bitmap, and lit pixels are
 * counted inside the bounds the field reported. Fonts, keyboard focus and the link hook are
 * reached through static members, so the tests share them and have to leave them as they found
 * them. Layout is compared through ratios and tolerances rather than exact glyph sizes, while
 * text, line numbers and character indexes are compared exactly.
 */
#include <gtest/gtest.h>

#include "platform/display/BitmapFont.h"
#include "platform/display/LineBreakRules.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/Renderer.h"

using namespace pf;

namespace {
// Registers the fonts before each test and resets them afterwards, because lookups go through
// static functions that tests share. A failed ASSERT in SetUp makes GoogleTest skip the test body,
// so no test runs against half-registered fonts.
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
    // The mask drops the top byte and the rest is compared as one number. That suits white text on
    // black: a blended grey of 0x212121 counts, 0x202020 does not. Positions outside the bitmap
    // are skipped rather than read.
    int n = 0;
    // Edges are truncated and the end is exclusive: y 10.6 with height 5 covers rows 10 to 14.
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
        // Compared with the font's own size, so the check holds whatever size the font was
        // registered at.
        EXPECT_GT(f->lineHeight(), f->size() * 0.9f);
    }
    EXPECT_FALSE(BitmapFont::get("Verdana"));
    // Compares the returned handles, so the fallback must be the registered system font itself and
    // not a second copy of it.
    EXPECT_EQ(BitmapFont::fallback(), BitmapFont::get(BitmapFont::SystemFontName));
}

TEST_F(TextFieldTest, RendersChineseAndAccentedLatinWhereTheGlyphsAre) {
    struct Case {
        const char* text;
        const char* font;
    };
    // Each case pairs a script with a font, so Chinese is also asked of "Score2" and accented
    // Latin of "Score" and "font3".
    for (Case c : {Case{"你好世界", BitmapFont::SystemFontName}, Case{"ÉÀçñöü", "Score"},
                   Case{"Ärger", "font3"}, Case{"分数", "Score2"}}) {
        SCOPED_TRACE(c.text);
        // Black stage and white text, so that lit() counts glyph pixels and nothing else.
        Stage stage(300, 60, 0x000000);
        auto& t = stage.root().addChild(std::make_unique<TextField>(300, 60, c.text, c.font, 30, 0xFFFFFF));
        t.setHAlign(HAlign::Left);
        // The field stays at the stage's origin, so its local text bounds can be used directly as
        // stage coordinates.
        Rect tb = t.textBounds();
        // Stops here on an almost empty layout; with no area, the pixel threshold below would be
        // zero and say little.
        ASSERT_GT(tb.width, 30);
        Bitmap b = Renderer::renderToBitmap(stage);
        EXPECT_GT(lit(b, tb), int(tb.width * tb.height * 0.1f));
        // The strip runs from 2 pixels past the text to the stage edge: text at x 2 and 120 wide
        // gives a start of 124 and a width of 176, ending at 300. The left alignment is what
        // leaves this strip free.
        EXPECT_EQ(lit(b, Rect{tb.x + tb.width + 2, 0, 300 - tb.x - tb.width - 2, 60}), 0); // nothing beyond
    }
}

TEST_F(TextFieldTest, MissingGlyphsAreAddedOnFirstUse) {
    auto font = BitmapFont::get(BitmapFont::SystemFontName);
    // Has to be taken before the glyph is asked for, since that request is what replaces the page.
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
    // The box is 400 by 100, so its centre is 200, 50, and the other two cases lie 20 and 10 in
    // from opposite corners.
    for (Case c : {Case{HAlign::Left, VAlign::Top, 20, 10}, Case{HAlign::Center, VAlign::Center, 200, 50},
                   Case{HAlign::Right, VAlign::Bottom, 380, 90}}) {
        TextField t(400, 100, "SCORE", "Score", 20, 0xFFFFFF);
        t.setHAlign(c.h);
        t.setVAlign(c.v);
        Rect r = t.textBounds();
        // The tolerance allows for the text's own width and the field's margins: a wanted 380
        // accepts 355 to 405, which still tells the three alignments apart.
        EXPECT_NEAR(r.x + r.width / 2, c.wantX, 25) << int(c.h);
        EXPECT_NEAR(r.y + r.height / 2, c.wantY, 15) << int(c.v);
        EXPECT_EQ(t.getBounds(&t), (Rect{0, 0, 400, 100})); // bounds are the box
    }
}

TEST_F(TextFieldTest, WrapsAtSpacesAndInsideChinese) {
    TextField one(1000, 200, "alpha beta gamma", "Score", 20);
    TextField wrapped(90, 200, "alpha beta gamma", "Score", 20);
    // Three words on three lines are about three times as high as one line. The factor 2.5 rejects
    // a wrap into only two lines.
    EXPECT_GT(wrapped.textBounds().height, one.textBounds().height * 2.5f);
    EXPECT_LE(wrapped.textBounds().width, 90);
    // There is no space in this text, so fitting the width depends on breaking between the
    // characters themselves.
    TextField chinese(70, 200, "你好世界你好世界", BitmapFont::SystemFontName, 20);
    EXPECT_GT(chinese.textBounds().height, 40);
    EXPECT_LE(chinese.textBounds().width, 70);
    // The box is far wider than the letters, so only the newlines can make the three lines.
    TextField lines(1000, 200, "a\nb\nc", "Score", 20);
    EXPECT_GT(lines.textBounds().height, one.textBounds().height * 2.5f);
}

TEST_F(TextFieldTest, AutoScaleShrinksAndAutoSizeGrows) {
    TextField t(100, 30, "A LONG LONG CAPTION", "Score", 30);
    t.setAutoScale(true);
    EXPECT_LT(t.effectiveFontSize(), 30);
    EXPECT_LE(t.textBounds().width, 100);
    EXPECT_LE(t.textBounds().height, 30);
    // Auto scale only shrinks: text that already fits keeps the 30 it was given.
    TextField fits(400, 60, "OK", "Score", 30);
    fits.setAutoScale(true);
    EXPECT_EQ(fits.effectiveFontSize(), 30);

    // The box starts too small in both directions, so passing the limits below shows that width
    // and height both grew.
    TextField grow(10, 10, "WIDE TEXT", "Score", 20);
    grow.setAutoSize(TextAutoSize::Both);
    EXPECT_GT(grow.width(), 60);
    EXPECT_GT(grow.height(), 15);
    grow.setScale(2); // the box is scaled like any object
    // width() includes the scale: a box grown to 100 reports 200 at scale 2, and the bounds have
    // to agree.
    EXPECT_NEAR(grow.getBounds(nullptr).width, grow.width(), 1e-3);
}

// Ten lines in a box of four: a scrollable field draws four whole lines from its scroll line, held to
// 1..7, links scrolled out are not hit, and autoScale stops at its smallest size; an unscrollable field
// draws all ten past its box.
TEST_F(TextFieldTest, AScrollableFieldShowsTheWholeLinesThatFitFromItsScrollLine) {
    std::string text;
    // The link covers only "TOP"; the number after it is plain text. The break goes before every
    // line but the first, so ten entries give ten lines and no empty one at the end.
    for (int i = 1; i <= 10; ++i) text += (i > 1 ? "<br>" : "") + std::string(i == 1 ? "<a href='event:top'>TOP</a>" : "LINE ") + std::to_string(i);
    const auto font = BitmapFont::get(BitmapFont::SystemFontName);
    ASSERT_TRUE(font);
    // Converts the font's line height from its registered size to the 20 used here: a height of 48
    // at size 40 would give 24.
    const float lineH = font->lineHeight() * 20 / font->size();
    // Four and a half lines hold four whole ones, so the last scroll position is 10 - 4 + 1 = 7.
    TextField t(300, 4.5f * lineH, "", BitmapFont::SystemFontName, 20);
    t.setVAlign(VAlign::Top);
    t.setHAlign(HAlign::Left);
    t.setHtmlText(text);
    // The same text and box without scrolling, as the counterpart to the scrollable field.
    TextField all(300, 4.5f * lineH, "", BitmapFont::SystemFontName, 20);
    all.setVAlign(VAlign::Top);
    all.setHtmlText(text);
    EXPECT_GT(all.textBounds().height, 9 * lineH);
    EXPECT_EQ(all.maxScrollV(), 1);

    t.setScrollable(true);
    EXPECT_EQ(t.numLines(), 10);
    EXPECT_EQ(t.maxScrollV(), 7);
    const struct {
        // Requests below 1 or above 7 are held to the nearest end: 0 shows 1, and 99 shows 7.
        int asked, shown;
    } cases[] = {{0, 1}, {1, 1}, {3, 3}, {7, 7}, {99, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        t.setScrollV(c.asked);
        EXPECT_EQ(t.scrollV(), c.shown);
        EXPECT_EQ(t.bottomScrollV(), c.shown + 3);
        const Rect r = t.textBounds();
        // The bounds have to describe the visible lines in box coordinates, so they stay inside
        // the box at every scroll position.
        EXPECT_GE(r.y, 0.f);
        EXPECT_LE(r.y + r.height, t.height());
        EXPECT_GT(r.height, 3 * lineH);
        // The link is on line 1: hit only while that line shows.
        EXPECT_EQ(t.linkAtPoint({5, lineH / 2}).empty(), c.shown != 1);
    }

    TextField shrinks(300, 4.5f * lineH, "", BitmapFont::SystemFontName, 20);
    shrinks.setHtmlText(text);
    shrinks.setAutoScale(true);
    // At 16 a line is 16/20 of its former height, so ten lines still need 8 of the 4.5 line
    // heights available. Shrinking stops at the minimum and scrolling takes over for the rest.
    shrinks.setMinFontSize(16);
    shrinks.setScrollable(true);
    EXPECT_EQ(shrinks.effectiveFontSize(), 16.f);
    EXPECT_GT(shrinks.maxScrollV(), 1);
    EXPECT_LE(shrinks.textBounds().height, shrinks.height());
}

TEST_F(TextFieldTest, WidthSetterResizesTheBox) {
    TextField t(250, 40, "x", "Score", 20);
    t.setWidth(100);
    EXPECT_FLOAT_EQ(t.width(), 100);
    // The scale must stay 1; reaching 100 by scaling the 250 box would give 0.4 and squeeze the
    // letters.
    EXPECT_FLOAT_EQ(t.scaleX(), 1);
}

// Decoding needs no fonts, so this is a plain test without the fixture.
TEST(Utf8, DecodesAndReplacesMalformedBytes) {
    struct Case {
        std::string in;
        std::u32string out;
    };
    // The valid cases cover sequences of one to four bytes. A lead byte with nothing after it and
    // a byte that can't start a sequence each become one U+FFFD, and the "z" after the bad byte
    // survives.
    const Case cases[] = {{"Ab", U"Ab"},       {"é", U"é"},
                          {"微软", U"微软"},   {"\xF0\x9F\x98\x80", U"\U0001F600"},
                          {"\xC3", U"\uFFFD"}, {"\xFFz", U"\uFFFDz"}};
    for (const Case& c : cases) {
        std::u32string got;
        // The loop has no step of its own: decodeUtf8 advances i. It must move on even for a
        // malformed byte, or this would never end.
        for (size_t i = 0; i < c.in.size();)
            got += decodeUtf8(c.in, i);
        EXPECT_EQ(got, c.out) << c.in;
    }
}

TEST_F(TextFieldTest, TextDrawnBeforeAPageChangeInTheSameFrameStaysIntact) {
    // The second field brings glyphs the page lacks, so the page is rebuilt after the first was queued.
    Stage stage(300, 100, 0x000000);
    // Children are drawn in the order they are added, so this field's glyphs are queued before the
    // second one asks for new ones.
    auto& first = stage.root().addChild(std::make_unique<TextField>(300, 50, "HH", "Score", 30, 0xFFFFFF));
    first.setHAlign(HAlign::Left);
    auto& second = stage.root().addChild(std::make_unique<TextField>(300, 50, "鬱鬱", "Score", 30, 0xFFFFFF));
    second.setY(50);
    Bitmap b = Renderer::renderToBitmap(stage);
    Rect tb = first.textBounds();
    int inside = lit(b, tb);
    // The lower limit catches letters that vanished, the upper one a texture mix-up that fills the
    // letter boxes.
    EXPECT_GT(inside, int(tb.width * tb.height * 0.2f));
    EXPECT_LT(inside, int(tb.width * tb.height * 0.9f)); // letters, not solid blocks
}

// Wrapped at every width from a few letters up, no line starts with closing punctuation or a French
// "! ? : ; »" cut off its word, and no line ends with opening punctuation.
TEST_F(TextFieldTest, LineBreaksKeepPunctuationWithItsWords) {
    // The texts mix full-width punctuation, brackets and quotes with French marks that stand after
    // a space.
    const char* const texts[] = {
        "敌人越来越多，小心！击败首领：获得奖励。",
        "连续完美波次（不被击中）会带来额外的奖励波次，别错过！",
        "“星星”会一直飞向锁定的敌人；蓄力射击散射三道。",
        "Bravo, tu as gagné ! Continue : encore une vague ; prêt ? « Oui » dit-il.",
        "Attention ! Les boss arrivent ! Es-tu prêt ? Alors vas-y !",
    };
    for (const char* text : texts) {
        // Steps of 7 move the wrap point through the sentences, giving 52 widths from 40 to 397.
        for (float width = 40; width <= 400; width += 7) {
            TextField f(width, 400, text, "font3", 16);
            const std::vector<std::u32string> lines = f.lines();
            ASSERT_FALSE(lines.empty());
            for (size_t i = 0; i < lines.size(); ++i) {
                // Works on a copy with the outer spaces removed, so a mark that follows a space at
                // the break is still seen as the first character.
                std::u32string l = lines[i];
                while (!l.empty() && l.front() == U' ') l.erase(0, 1);
                while (!l.empty() && l.back() == U' ') l.pop_back();
                if (l.empty()) continue;
                // The first line is left out because its start is not a break, and one-character
                // lines are exempt.
                if (i > 0 && l.size() > 1) {
                    EXPECT_FALSE(std::u32string(U"，。、！？；：）》”!?:;»").find(l.front()) != std::u32string::npos)
                        << text << " width " << width << " line " << i;
                }
                // The last line is left out because its end is the end of the text, not a break.
                if (i + 1 < lines.size() && l.size() > 1) {
                    EXPECT_FALSE(l.back() == U'（' || l.back() == U'“' || l.back() == U'«')
                        << text << " width " << width << " line " << i;
                }
            }
        }
    }
}

// A line ends at a space, after a "/" or beside a Chinese character; inside a word only when that word
// alone is wider than the line.
TEST_F(TextFieldTest, LinesBreakBetweenWordsAndAfterPathSeparators) {
    const std::u32string path = U"/home/player/.local/share/Torvasse2/Torvasse2/Torvasse2data.json";
    // Takes the characters on both sides of a position. '/' then 'p' may break, but 'e' then '/'
    // may not, so a slash stays with the part before it.
    auto mayBreak = [](char32_t before, char32_t after) {
        return before == U' ' || after == U' ' || before == U'/' || LineBreakRules::ideographic(before) ||
               LineBreakRules::ideographic(after);
    };
    const char* const texts[] = {
        "The saved data in /home/player/.local/share/Torvasse2/Torvasse2/Torvasse2data.json could not be read; "
        "it was kept as /home/player/.local/share/Torvasse2/Torvasse2/Torvasse2data.json.broken-20261228.",
        "/home/player/.local/share/Torvasse2/Torvasse2/Torvasse2data.json 中的存档无法读取；它已另存为 "
        "/home/player/.local/share/Torvasse2/Torvasse2/Torvasse2data.json.broken-20261228，游戏以默认设置开始。",
        "Die gespeicherten Daten in /home/player/.local/share/Torvasse2/Torvasse2/Torvasse2data.json: sie "
        "konnten nicht gelesen werden.",
    };
    for (const char* text : texts) {
        for (float width = 120; width <= 600; width += 23) {
            TextField f(width, 2000, text, BitmapFont::SystemFontName, 18);
            const auto lines = f.lines();
            // Looks at each pair of neighbouring lines; the last line has no break after it.
            for (size_t i = 0; i + 1 < lines.size(); ++i) {
                const std::u32string& l = lines[i];
                if (l.empty() || lines[i + 1].empty() || mayBreak(l.back(), lines[i + 1].front())) continue;
                // Inside a word: only where the line holds nothing but that word.
                bool wholeLineOneWord = true;
                // Any allowed position inside the line means the break could have come earlier.
                // "Saved as /ho" would fail here, because it has spaces and a slash to break at.
                for (size_t k = 1; k < l.size(); ++k)
                    if (mayBreak(l[k - 1], l[k])) wholeLineOneWord = false;
                EXPECT_TRUE(wholeLineOneWord) << text << " width " << width << ": line " << i << " breaks inside a "
                                              << "word though it had room to break before it";
            }
        }
    }
    // The last part of the path is wider than this line: only then does it break inside.
    TextField narrow(60, 2000, "/a/Torvasse2data.json", BitmapFont::SystemFontName, 18);
    const auto lines = narrow.lines();
    ASSERT_GE(lines.size(), 3u);
    // The short start of the path stands alone, although more letters would fit beside it, and the
    // long name begins a line of its own. At least three lines in all means that the name itself
    // was split.
    EXPECT_EQ(lines[0], U"/a/");
    EXPECT_EQ(lines[1].rfind(U"Torva", 0), 0u);
    // A path too long for what is left of the line breaks after its last "/" that fits.
    const std::string pathText = "/home/player/.local/share/Torvasse2/Torvasse2/Torvasse2data.json";
    // Measured in a box wide enough for one line, so the next width follows the font instead of a
    // fixed number.
    const float pathWidth = TextField(5000, 200, pathText, BitmapFont::SystemFontName, 18).textBounds().width;
    // The path alone would fit with 10 to spare, but not with "Saved as " in front of it.
    TextField saved(pathWidth + 10, 200, "Saved as " + pathText, BitmapFont::SystemFontName, 18);
    ASSERT_EQ(saved.lines().size(), 2u);
    // The slash belongs to the first line, hence the + 1 after finding its position.
    EXPECT_EQ(saved.lines()[0], U"Saved as " + path.substr(0, path.rfind(U'/') + 1));
    EXPECT_EQ(saved.lines()[1], U"Torvasse2data.json");
}

// ---- formats, HTML, lines, input ----

TEST_F(TextFieldTest, HtmlGivesPlainTextWithFormatsAndLinkEvents) {
    TextField t(400, 200, "", BitmapFont::SystemFontName, 20, 0xFFFFFF);
    t.setHtmlText("Read the <a href=\"event:用户服务协议\"><font color=\"#0000ff\"><u>用户服务协议</u></font></a>"
                  " &amp; <b>bold</b><br>next line<p>para</p>");
    // The entity is decoded and the line break tag becomes a newline, while the paragraph tag adds
    // no break: "line" and "para" run together.
    EXPECT_EQ(t.text(), "Read the 用户服务协议 & bold\nnext linepara");
    EXPECT_EQ(t.colorAt(0), 0xFFFFFFu);
    // Indexes count characters, not UTF-8 bytes. "Read the " fills 0 to 8, the six link characters
    // 9 to 14, " & " 15 to 17, and "bold" starts at 18.
    EXPECT_EQ(t.colorAt(9), 0x0000FFu); // the first character of the link
    EXPECT_EQ(t.linkAt(9), "event:用户服务协议");
    EXPECT_EQ(t.linkAt(0), "");
    EXPECT_TRUE(t.boldAt(18));
    EXPECT_FALSE(t.boldAt(8));
    EXPECT_EQ(t.numLines(), 2);

    std::vector<std::string> links;
    t.setLinkHandler([&](const std::string& text) { links.push_back(text); });
    t.setHAlign(HAlign::Left);
    t.setVAlign(VAlign::Top);
    // Find a point on the link's text: its characters are the only blue ones.
    Rect tb = t.textBounds();
    bool followed = false;
    // Probes every 2 units along the first line, 8 below its top. The flag ends the sweep after
    // one followed link, so the handler is called once.
    for (float x = tb.x; x < tb.x + tb.width && !followed; x += 2)
        if (!t.linkAtPoint({x, tb.y + 8}).empty()) followed = t.followLinkAt({x, tb.y + 8});
    EXPECT_TRUE(followed);
    // The handler receives the address without its "event:" prefix, whereas linkAt above returns
    // it whole.
    EXPECT_EQ(links, (std::vector<std::string>{"用户服务协议"}));
    EXPECT_FALSE(t.followLinkAt({1, 190})); // below the text: no link

    // A press and release over the link on a stage sends the same event.
    Stage stage(400, 200);
    auto& onStage = stage.root().addChild(std::make_unique<TextField>(400, 200, "", BitmapFont::SystemFontName, 20));
    onStage.setHAlign(HAlign::Left);
    onStage.setVAlign(VAlign::Top);
    onStage.setHtmlText("<a href='event:go'>GO GO GO GO</a>");
    std::string got;
    onStage.setLinkHandler([&](const std::string& s) { got = s; });
    Rect r = onStage.textBounds();
    // Press and release lie 1 apart, both on the link, as a real click seldom ends on the very
    // same point.
    stage.pointerDown(r.x + 5, r.y + 8);
    stage.pointerUp(r.x + 6, r.y + 8);
    EXPECT_EQ(got, "go");
    // Other addresses go to the platform's browser hook.
    std::string opened;
    TextField::openLink = [&](const std::string& url) { opened = url; };
    onStage.setHtmlText("<a href='https://example.org/a3.html'>policy</a>");
    // The bounds must be measured again, since the new text has replaced the one they belonged to.
    r = onStage.textBounds();
    EXPECT_TRUE(onStage.followLinkAt({r.x + 3, r.y + 8}));
    EXPECT_EQ(opened, "https://example.org/a3.html");
    // The hook is static and its lambda refers to a local string, so it must be cleared before
    // this test returns.
    TextField::openLink = nullptr;
}

TEST_F(TextFieldTest, TwoFormatsApplyToTheWholeTextOrARangeAndSetTextDropsThem) {
    TextField t(300, 60, "regular bold", BitmapFont::SystemFontName, 20, 0x000000);
    // Bold and colour are left unset here, which matters below: an unset property leaves the
    // field's value alone.
    TextFormat regular;
    regular.font = BitmapFont::SystemFontName;
    TextFormat boldFormat;
    boldFormat.font = BitmapFont::SystemFontName;
    boldFormat.bold = true;
    boldFormat.color = 0xFF0000;
    // The end index is exclusive: "bold" occupies 8 to 11 of the 12 characters.
    t.setTextFormat(boldFormat, 8, 12);
    EXPECT_FALSE(t.boldAt(0));
    EXPECT_TRUE(t.boldAt(8));
    EXPECT_EQ(t.colorAt(9), 0xFF0000u);
    // Without a range the format also changes the field's own defaults, which is why bold() turns
    // true.
    t.setTextFormat(boldFormat);
    EXPECT_TRUE(t.bold());
    EXPECT_TRUE(t.boldAt(0));
    // Bold has to be set to false explicitly to be switched off; leaving it unset would keep it
    // on.
    regular.bold = false;
    t.setTextFormat(regular);
    EXPECT_FALSE(t.boldAt(9));
    EXPECT_EQ(t.colorAt(9), 0xFF0000u); // the whole-text colour came with the bold format
    t.setText("plain again");
    EXPECT_EQ(t.htmlText(), "");
    EXPECT_FALSE(t.boldAt(0));
    // Bold characters draw with the bold face, so they come out wider.
    ASSERT_TRUE(BitmapFont::get(BitmapFont::SystemFontBoldName));
    TextField a(600, 60, "WWWWWWWW", BitmapFont::SystemFontName, 30), b(600, 60, "WWWWWWWW", BitmapFont::SystemFontName, 30);
    b.setTextFormat(boldFormat);
    EXPECT_GT(b.textBounds().width, a.textBounds().width);
}

TEST_F(TextFieldTest, LineCountFollowsWrapping) {
    TextField t(120, 300, "", BitmapFont::SystemFontName, 20);
    // An empty field still counts as one line.
    EXPECT_EQ(t.numLines(), 1);
    t.setText("short");
    EXPECT_EQ(t.numLines(), 1);
    t.setText("a much longer text that wraps over several lines");
    EXPECT_GE(t.numLines(), 3);
    t.setText("一\n二\n三");
    EXPECT_EQ(t.numLines(), 3);
}

TEST_F(TextFieldTest, InputFieldsKeepToRestrictAndMaxCharsAndTakeTheFocusOnAPress) {
    Stage stage(300, 100);
    auto& field = stage.root().addChild(std::make_unique<TextField>(200, 40, "", BitmapFont::SystemFontName, 20));
    field.setInput(true);
    field.setRestrict("0-9");
    field.setMaxChars(4);
    EXPECT_EQ(TextField::focus(), nullptr);
    // The point lies inside the 200 by 40 input field, and the press alone gives it the focus.
    stage.pointerDown(10, 10);
    EXPECT_EQ(TextField::focus(), &field);
    // Refused characters are dropped one by one, and the digits around them are kept.
    TextField::typeIntoFocus("1a2b3");
    EXPECT_EQ(field.text(), "123");
    // With three of four places taken, only the "4" goes in and the rest is cut off.
    TextField::typeIntoFocus("456");
    EXPECT_EQ(field.text(), "1234");
    TextField::backspaceInFocus();
    EXPECT_EQ(field.text(), "123");
    field.setText(""); // reopening the panel: the typed text goes, the rules stay
    // Returns how many characters were taken: four of the five, up to the limit.
    EXPECT_EQ(field.typeText("98765"), 4);
    EXPECT_EQ(field.text(), "9876");

    struct Case {
        const char* pattern;
        char32_t c;
        bool accepted;
    };
    TextField rules(10, 10);
    // A caret switches to excluding what follows, and at the start it means everything except
    // that. A backslash makes the next character literal, and an empty pattern accepts nothing.
    for (Case k : {Case{"0-9", U'5', true}, Case{"0-9", U'a', false}, Case{"A-Z^Q", U'Q', false},
                   Case{"A-Z^Q", U'R', true}, Case{"^0-9", U'x', true}, Case{"^0-9", U'3', false},
                   Case{"", U'a', false}, Case{"\\-", U'-', true}, Case{"\\^a", U'^', true},
                   Case{"一-龥", U'中', true}}) {
        rules.setRestrict(std::string(k.pattern));
        EXPECT_EQ(rules.accepts(k.c), k.accepted) << k.pattern << " " << uint32_t(k.c);
    }
    // No pattern at all lifts the restriction, unlike the empty pattern, which refuses everything.
    rules.setRestrict(std::nullopt);
    EXPECT_TRUE(rules.accepts(U'@'));
    // Turning input off gives up the focus, so the static focus no longer points at a field that
    // goes away with this stage.
    field.setInput(false);
    EXPECT_EQ(TextField::focus(), nullptr);
}
