// The small editor clips of the menus: portraits and icons by frame, per-language labels, the minigame's
// counter and slime look, the costume part, the three portraits and the decorations.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "core/Graphics.h"
#include "core/Main.h"
#include "core/Options.h"
#include "menus/EditorClips.h"
#include "menus/MenuPicture.h"
#include "menus/MyEmotes.h"
#include "menus/MyIcons.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "platform/display/TextureAtlas.h"
#include "platform/system/Random.h"
#include "progression/Unlockables.h"

namespace {

// The picture an element shows: the first visible image found inside it (depth first).
const pf::Texture* shownTexture(const pf::DisplayObject& root, std::string_view name = {}) {
    // found is both the result and the stop signal: once it is set, every further call of walk
    // returns at once. An invisible object ends its whole branch, so a visible image under a
    // hidden parent does not count.
    const pf::Texture* found = nullptr;
    // A std::function is used because the lambda has to call itself for the children.
    std::function<void(const pf::DisplayObject&)> walk = [&](const pf::DisplayObject& o) {
        if (found || !o.visible()) return;
        // With an empty name the first image that has a texture wins. An image without a texture,
        // or with another name, does not end the search.
        if (auto* image = dynamic_cast<const pf::Image*>(&o); image && image->texture() &&
                                                               (name.empty() || image->name() == name)) {
            found = image->texture().get();
            return;
        }
        if (auto* s = dynamic_cast<const pf::Sprite*>(&o)) s->forEachChild([&](const pf::DisplayObject& c) { walk(c); });
    };
    walk(root);
    return found;
}

// An atlas 4 holding every item and shot look, as the game builds it at start-up.
void atlasWithLooks() {
    // One row of 1024 pixels has room for 33 looks at a step of 31: the 33rd starts at 32 * 31 =
    // 992 and ends at 1022. A longer list of looks needs a wider bitmap.
    auto atlas = std::make_shared<pf::TextureAtlas>(pf::Texture::fromBitmap(pf::Bitmap(1024, 32, 0xFFFFFFFF)));
    float x = 0;
    for (std::string_view look : MyIcons::LOOKS) {
        atlas->addRegion(std::string(look), pf::Rect{x, 0, 30, 20});
        // The look is 30 wide, which leaves one empty column before the next region.
        x += 31;
    }
    Main::textures4 = atlas;
}

// A holder with a skin, as a portrait is for its costume parts.
struct Holder : pf::Clip {};

// Is the display parent and the SlimeHolder in one object, so that a look added as its child can
// ask it for the kind.
struct Slime : pf::Sprite, SlimeHolder {
    int kind = 1;
    int monster() const override { return kind; }
};

} // namespace

// Textures are compared by pointer, so two portraits sharing one texture fail even if nothing else
// is wrong. Portrait n belongs to frame n + 1: portrait 1 is on frame 2 and portrait 113 would
// fall on the locked frame 114.
TEST(MyEmotesFrames, PortraitNShowsOnFrameNPlusOneAndTheLockedFrameIsItsOwn) {
    MyEmotes face;
    std::set<const pf::Texture*> seen;
    for (int n = 1; n <= MyEmotes::PORTRAITS; ++n) {
        face.gotoAndStop(n + 1);
        const pf::Texture* shown = shownTexture(face);
        ASSERT_NE(shown, nullptr) << n;
        EXPECT_EQ(shown, MyEmotes::portraitTexture(n).get()) << n;
        // insert reports false in second when the texture was already in the set.
        EXPECT_TRUE(seen.insert(shown).second) << "portrait " << n << " looks like another";
    }
    face.gotoAndStop(MyEmotes::LOCKED);
    EXPECT_EQ(face.currentFrame(), 114);
    EXPECT_FALSE(seen.count(shownTexture(face))) << "the locked frame looks like a portrait";
    // Every portrait number of the character rows is among them.
    for (const UnlockRow& r : Unlockables::PLAYERS)
        for (int n : {r.icon, r.iconheal, r.iconalt, r.iconalt2, r.iconhurt, r.iconlast, r.icondead, r.iconwin})
            EXPECT_TRUE(n >= 1 && n <= MyEmotes::PORTRAITS) << r.id << " " << n;
}

// Going to frame 1 puts the costume back to 1, while going to frame 10 leaves skin 3 alone. A
// caller therefore has to choose the costume after the clip has been on its first frame, or the
// choice is lost.
TEST(MyEmotesFrames, TheFirstFrameWearsTheFirstCostumeThroughABitmapCache) {
    MyEmotes face;
    EXPECT_TRUE(face.cacheAsBitmap());
    face.skin = 3;
    face.gotoAndStop(10);
    EXPECT_EQ(face.skin, 3) << "callers set the costume after the first frame";
    face.gotoAndStop(1);
    EXPECT_EQ(face.skin, 1);
    EXPECT_FALSE(face.isPlaying());
}

TEST(MyIconsFrames, TheIconNumberIsTheFrameWithItsLookAndTheLockedFrame99) {
    atlasWithLooks();
    MyIcons icon;
    EXPECT_TRUE(icon.cacheAsBitmap());
    EXPECT_EQ(icon.skin, 1);
    for (std::string_view look : MyIcons::LOOKS)
        EXPECT_NE(icon.getChildByName(look), nullptr) << look;
    for (const char* part : {"glow", "select"})
        EXPECT_NE(icon.getChildByName(part), nullptr) << part;
    // Collects the looks left visible, in the order of LOOKS. A look that stayed on from the
    // previous icon would appear here as a second entry.
    auto visibleLooks = [&] {
        std::vector<std::string_view> out;
        for (std::string_view look : MyIcons::LOOKS)
            if (icon.getChildByName(look)->visible()) out.push_back(look);
        return out;
    };
    struct Case {
        int icon;
        std::string_view look;
    };
    // The icons are shown one after another on the same clip, so each step also tests that the
    // previous look is hidden: 13 follows 45 and must leave nothing of TumbStarMedium. An empty
    // look means that the number has no picture from the atlas.
    for (Case c : {Case{6, "HeartItem"}, Case{7, "BombItem"}, Case{3, "SwordItem"}, Case{41, "Leaf2"},
                   Case{45, "TumbStarMedium"}, Case{13, ""}, Case{70, ""}}) {
        icon.gotoAndStop(c.icon);
        EXPECT_EQ(MyIcons::lookOf(c.icon), c.look) << c.icon;
        const auto shown = visibleLooks();
        if (c.look.empty()) {
            EXPECT_TRUE(shown.empty()) << c.icon;
        } else {
            // Stops the test unless there is exactly one entry, because shown[0] is read next.
            ASSERT_EQ(shown.size(), 1u) << c.icon;
            EXPECT_EQ(shown[0], c.look);
            EXPECT_EQ(shownTexture(icon, c.look), Graphics::getTextureFromAtlas(c.look).get());
        }
    }
    icon.gotoAndStop(MyIcons::LOCKED);
    EXPECT_TRUE(visibleLooks().empty());
    // Tiles tell every number apart, the locked one included.
    std::set<const pf::Texture*> tiles;
    // Every number up to FRAMES needs a tile texture of its own; a repeated pointer makes the
    // insertion fail.
    for (int n = 1; n <= MyIcons::FRAMES; ++n) EXPECT_TRUE(tiles.insert(MyIcons::tileTexture(n).get()).second) << n;
}

// The expected texture is looked up in the atlas installed after the icon was constructed. An icon
// that settled its textures once and for all in its constructor would not match it.
TEST(MyIconsFrames, ALookStillShowsWhenTheAtlasIsBuiltAfterTheIcon) {
    MyIcons icon; // before start-up built the atlas
    atlasWithLooks();
    icon.gotoAndStop(6);
    EXPECT_EQ(shownTexture(icon, "HeartItem"), Graphics::getTextureFromAtlas("HeartItem").get());
}

// Both kinds of cell are the same class and differ in the size and the locked frame given to the
// constructor. The expected textures come from the picture clips' own sources, so a menu cell
// cannot drift away from the art of MyEmotes or the atlas.
TEST(MenuPictureArt, PortraitAndIconCellsShowThePictureClipsArt) {
    atlasWithLooks();
    MenuPicture portrait(97, 97, MenuPicture::LOCKED_PORTRAIT);
    MenuPicture item(75, 75, MenuPicture::LOCKED_ICON);
    for (int n : {1, 21, 83, 111}) {
        // The cell keeps the portraits' shift by one: portrait 21 is on frame 22.
        portrait.gotoAndStop(n + 1);
        EXPECT_EQ(shownTexture(portrait), MyEmotes::portraitTexture(n).get()) << n;
    }
    portrait.gotoAndStop(MenuPicture::LOCKED_PORTRAIT);
    // The locked portrait follows the same shift, so frame 114 is looked up as
    // portraitTexture(113).
    EXPECT_EQ(shownTexture(portrait), MyEmotes::portraitTexture(MyEmotes::LOCKED - 1).get());
    item.gotoAndStop(44);
    EXPECT_EQ(shownTexture(item), Graphics::getTextureFromAtlas("TumbStar").get());
    item.gotoAndStop(MenuPicture::LOCKED_ICON);
    // A null result means that no visible image with a texture was found anywhere in the cell.
    EXPECT_EQ(shownTexture(item), nullptr) << "the locked icon is the question mark alone";
}

TEST(PerLanguageClips, ShowTheirLanguagesFrameAndIgnoreThePointer) {
    for (int language = 0; language < Options::LANGUAGE_COUNT; ++language) {
        // The language is set before the clips are built and the frame is read without any call in
        // between, so the constructors have to choose it. Languages count from 0 and frames from
        // 1: language 3 stands on frame 4.
        Options::language = language;
        New bubble;
        Symbol158_485 label;
        // The casts give both entries the same type, without which the list's element type could
        // not be deduced.
        for (pf::Clip* clip : {static_cast<pf::Clip*>(&bubble), static_cast<pf::Clip*>(&label)}) {
            EXPECT_EQ(clip->totalFrames(), Options::LANGUAGE_COUNT);
            EXPECT_EQ(clip->currentFrame(), language + 1);
            EXPECT_FALSE(clip->isPlaying());
            EXPECT_EQ(clip->hitTest(pf::Point{10, 10}), nullptr);
        }
    }
    // Each language's frame is its own word.
    Options::language = 0;
    // This clip is built in language 0 and is still alive when the language changes to 3 for the
    // next one. Its word is read after that change and must differ from the other clip's.
    New a;
    Options::language = 3;
    New b;
    EXPECT_NE(shownTexture(a), nullptr);
    std::set<std::string> words;
    // Only direct children that are visible text fields are read. Equal words would fall together
    // in the set and leave one entry instead of two.
    for (New* bubble : {&a, &b})
        bubble->forEachChild([&](const pf::DisplayObject& c) {
            if (auto* t = dynamic_cast<const pf::TextField*>(&c); t && t->visible()) words.insert(t->text());
        });
    EXPECT_EQ(words.size(), 2u);
}

TEST(CostumePart, ShowsTheHoldersSkinWhenPlaced) {
    MyEmotes portrait;
    // The costume has to be on the holder before the part is placed, since the part's frame is
    // checked straight after place with no refresh in between.
    portrait.skin = 3;
    auto& leaf = portrait.place("leaf", std::make_unique<Leaf1_280>());
    EXPECT_EQ(leaf.currentFrame(), 3);
    Holder plain;
    auto& other = plain.place("leaf", std::make_unique<Leaf1_280>());
    EXPECT_EQ(other.currentFrame(), 1) << "a holder without a skin keeps the first costume";
}

TEST(ThreePortraits, EachShowsItsPortraitAndTheFirstItsFirstCostume) {
    Symbol151_557 clip;
    // These are frame numbers, so by the shift of one they show portraits 93, 100 and 106.
    const int frames[3] = {94, 101, 107};
    for (int k = 0; k < 3; ++k) {
        auto* mc = clip.elementAs<MyEmotes>("mc" + std::to_string(k + 1));
        ASSERT_NE(mc, nullptr) << k;
        EXPECT_EQ(mc->currentFrame(), frames[k]);
    }
    EXPECT_EQ(clip.elementAs<MyEmotes>("mc1")->skin, 1);
}

TEST(ScoreCounter, StandsOnFrameOneUntilAPointPlaysItThrough) {
    scorecounter_52 counter;
    EXPECT_EQ(counter.currentFrame(), 1);
    EXPECT_FALSE(counter.isPlaying());
    EXPECT_FALSE(counter.pointerEnabled());
    ASSERT_NE(counter.getChildByName("t"), nullptr);
    // The text is set while the clip is already playing, to test that the score survives the
    // return to frame 1.
    counter.gotoAndPlay(2);
    counter.scoreText().setText("12");
    // At one frame per tick, FRAMES ticks from frame 2 are a full round, and a looping clip would
    // be back on 2. Ending on 1 shows that the clip stops there.
    for (int i = 0; i < scorecounter_52::FRAMES; ++i) counter.tick();
    EXPECT_EQ(counter.currentFrame(), 1) << "the pop ends back on the first frame";
    EXPECT_FALSE(counter.isPlaying());
    EXPECT_EQ(counter.scoreText().text(), "12");
}

// The look takes its frame from the holder's monster() when refreshFrame is called. With no parent
// to ask it keeps frame 1 and stands still.
TEST(SlimeLook, ShowsItsHoldersKindAndKeepsFrameOneAlone) {
    Symbol1mgg_19 alone;
    alone.refreshFrame();
    EXPECT_EQ(alone.currentFrame(), 1);
    EXPECT_FALSE(alone.isPlaying());
    for (int kind : {1, 7, 13}) {
        Slime slime;
        slime.kind = kind;
        auto& look = slime.addChild(std::make_unique<Symbol1mgg_19>());
        // The refresh comes after addChild because the holder can be found only once the look has
        // a parent.
        look.refreshFrame();
        EXPECT_EQ(look.currentFrame(), kind);
    }
}

TEST(Decorations, NeitherTheyNorTheirChildrenTakeThePointer) {
    atlasWithLooks();
    Symbol103_469 ribbon;
    Symbol149_554 star;
    Symbol200_432 halo;
    for (pf::Clip* clip : {static_cast<pf::Clip*>(&ribbon), static_cast<pf::Clip*>(&star), static_cast<pf::Clip*>(&halo)})
        EXPECT_EQ(clip->hitTest(pf::Point{0, 0}), nullptr);
    // The star's picture comes from the atlas, which is why atlasWithLooks runs before the clips
    // are built.
    EXPECT_EQ(shownTexture(star, "TumbStarMedium"), Graphics::getTextureFromAtlas("TumbStarMedium").get());
}

TEST(Twinkle, FrameAndPlaceComeFromTheSeededGenerator) {
    for (uint64_t seed : {1u, 7u, 12345u}) {
        pf::Random::seed(seed);
        // Takes the three numbers the clip will draw, in the order frame, x, y; the declarators
        // are evaluated left to right. Seeding again then hands the same three to the clip, so an
        // added, dropped or reordered draw in it breaks the match.
        const double f = pf::Random::next(), x = pf::Random::next(), y = pf::Random::next();
        pf::Random::seed(seed);
        Holder holder;
        auto& twinkle = holder.place("star", std::make_unique<Symbol68_363>());
        // A draw of 0.5 gives frame 15. A draw of 0.01 gives int(0.3) = 0, which max lifts to 1
        // because frames start there.
        EXPECT_EQ(twinkle.currentFrame(), std::max(1, int(f * 30))) << seed;
        EXPECT_TRUE(twinkle.isPlaying());
        // The draw is spread over 60 pixels around the holder's origin: 0 becomes -30, 0.5 becomes
        // 0 and 0.75 becomes 15.
        EXPECT_FLOAT_EQ(twinkle.x(), float(x * 60 - 30));
        EXPECT_FLOAT_EQ(twinkle.y(), float(y * 60 - 30));
        EXPECT_LE(std::abs(twinkle.x()), 30.f);
        EXPECT_LE(std::abs(twinkle.y()), 30.f);
        // The same seed places it the same way again.
        pf::Random::seed(seed);
        Holder again;
        auto& same = again.place("star", std::make_unique<Symbol68_363>());
        EXPECT_EQ(same.currentFrame(), twinkle.currentFrame());
        EXPECT_EQ(same.x(), twinkle.x());
        EXPECT_EQ(same.y(), twinkle.y());
    }
}
