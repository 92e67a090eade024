// The menus' picture cells: a costume shows its character dressed in it, as the character flies in play,
// and device cells show a picture of the device instead of a letter.
#include <gtest/gtest.h>

#include <string>

#include "core/Bones.h"
#include "menus/CostumeFigure.h"
#include "menus/MenuPicture.h"
#include "menus/MenuPictures.h"
#include "menus/PartyFixture.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/Renderer.h"
#include "progression/Unlockables.h"

namespace {

constexpr float CELL = 64;

// The caption and picture children a cell shows.
const pf::TextField* caption(const MenuPicture& cell) {
    // Returns the text field even when it is hidden, so a test can check that it is hidden;
    // picture() below skips hidden images.
    for (int i = 0; i < cell.numChildren(); ++i)
        if (auto* t = dynamic_cast<const pf::TextField*>(cell.getChildAt(i))) return t;
    return nullptr;
}
const pf::Image* picture(const MenuPicture& cell) {
    for (int i = 0; i < cell.numChildren(); ++i)
        if (auto* p = dynamic_cast<const pf::Image*>(cell.getChildAt(i)); p && p->visible()) return p;
    return nullptr;
}

// The costume piece a figure's part wears: the winged characters share one picture for both wings.
std::string pieceOf(const std::string& graphic, const std::string& part) {
    if (graphic == "!Players/PlayerZelv" || graphic == "!Players/PlayerSelvine" ||
        graphic == "!Players/PlayerZerivEraza") {
        // For these three, LeftWing and RightWing both map to Wing, so costume 2 looks up a name
        // ending in Wing2. For other characters the part name is used as it is.
        if (part == "RightWing" || part == "LeftWing") return "Wing";
        if (part == "RightFeather" || part == "LeftFeather") return "Feather";
    }
    return part;
}

pf::Bitmap draw(int icon) {
    // A stage of its own for each call, with a black ground, so two shots differ just where the
    // cells do.
    pf::Stage stage{int(CELL), int(CELL), 0x000000};
    auto& cell = stage.overlay().addChild(std::make_unique<MenuPicture>(CELL, CELL, MenuPicture::LOCKED_ICON));
    cell.gotoAndStop(icon);
    return pf::Renderer::renderToBitmap(stage);
}

class CostumePicture : public testing::Test {
protected:
    void SetUp() override {
        // The bone data is shared by the whole test run and one test here empties it, so it is
        // loaded again when missing.
        if (!Bones::players.hasData()) Bones::init();
    }
    void TearDown() override { Unlockables::reset(); }
};

} // namespace

TEST_F(CostumePicture, EveryCostumeShowsItsCharacterWearingThatCostumesPieces) {
    // Guards the loop: with an empty table it would pass without checking a costume.
    ASSERT_EQ(Unlockables::COSTUMES.size(), 32u);
    for (const UnlockRow& row : Unlockables::COSTUMES) {
        SCOPED_TRACE(row.id);
        MenuPicture cell(CELL, CELL, MenuPicture::LOCKED_ICON);
        cell.gotoAndStop(row.icon);
        const pf::Armature* figure = cell.figure();
        ASSERT_NE(figure, nullptr);
        ASSERT_NE(row.player, nullptr);
        EXPECT_EQ(figure->armatureName(), row.player->graphic);
        const int skin = CostumeFigure::skinOf(row);
        ASSERT_GE(skin, 1);
        ASSERT_LE(skin, 4);
        const pf::ArmatureData& data = figure->data();
        ASSERT_FALSE(data.skinParts.empty());
        for (const std::string& part : data.skinParts) {
            // The expected picture is named by the skin path, the piece and the skin number. It
            // must exist first, or two empty textures would compare equal below.
            const pf::BonePicture piece =
                Bones::players.getPartPicture(data.skinPath + pieceOf(row.player->graphic, part) + std::to_string(skin));
            ASSERT_TRUE(piece.texture) << part;
            EXPECT_EQ(figure->bonePicture(data.findBone(part)).texture, piece.texture) << part;
        }
        // The number no longer stands for the picture, and the figure stays inside its cell.
        ASSERT_NE(caption(cell), nullptr);
        EXPECT_FALSE(caption(cell)->visible());
        // Bounds are taken in the cell's own coordinates, so its edges are 0 and 64; the height
        // must pass 32.
        const pf::Rect b = figure->getBounds(&cell);
        EXPECT_GE(b.x, 0);
        EXPECT_GE(b.y, 0);
        EXPECT_LE(b.x + b.width, CELL);
        EXPECT_LE(b.y + b.height, CELL);
        EXPECT_GT(b.height, CELL / 2) << "a figure too small to see";
    }
}

TEST_F(CostumePicture, TheCostumesOfOneCharacterLookDifferent) {
    const auto brodin = Unlockables::getCostumes(Unlockables::PLAYERS[0]);
    ASSERT_EQ(brodin.size(), 4u);
    std::vector<pf::Bitmap> shots;
    for (const UnlockRow* c : brodin) shots.push_back(draw(c->icon));
    // Four costumes make six pairs. Each pair must differ in more than 40 of the 64 x 64 = 4096
    // pixels, about 1 percent.
    for (size_t a = 0; a < shots.size(); ++a)
        for (size_t b = 0; b < a; ++b) {
            int differ = 0;
            for (size_t i = 0; i < shots[a].pixels.size(); ++i) differ += shots[a].pixels[i] != shots[b].pixels[i];
            EXPECT_GT(differ, 40) << "costumes " << b + 1 << " and " << a + 1;
        }
}

TEST_F(CostumePicture, WhatIsNoCostumeOrHasNoFigureKeepsItsTile) {
    MenuPicture cell(CELL, CELL, MenuPicture::LOCKED_ICON);
    for (int icon : {MenuPicture::LOCKED_ICON, 32, 12}) {
        cell.gotoAndStop(icon);
        EXPECT_EQ(cell.figure(), nullptr) << icon;
    }
    cell.gotoAndStop(56);
    EXPECT_NE(cell.figure(), nullptr);
    cell.gotoAndStop(MenuPicture::LOCKED_ICON);
    EXPECT_EQ(cell.figure(), nullptr) << "the figure goes with its frame";
    // Without the players' data the costume keeps its numbered tile.
    Bones::reset();
    // The reset also leaves later tests without bone data, which is why SetUp loads it when
    // missing. The tile's caption is the frame number.
    cell.gotoAndStop(57);
    EXPECT_EQ(cell.figure(), nullptr);
    ASSERT_NE(caption(cell), nullptr);
    EXPECT_TRUE(caption(cell)->visible());
    EXPECT_EQ(caption(cell)->text(), "57");
}

namespace {
class DeviceCells : public PartyFixture {};
} // namespace

// The single-player select's control cells and a join panel's device icon show the device drawn, each
// kind its own picture, with no letter over it.
TEST_F(DeviceCells, ControlCellsAndPanelIconsShowTheirDevice) {
    menu->transitionTo(BaseMenu::PLAYER_SELECT_2);
    std::vector<pf::TexturePtr> seen;
    // Cell d8 stands on frame 100 with device picture 1, d9 on 101 with 2, d10 on 102 with 3.
    for (int i = 8; i <= 10; ++i) {
        auto* cell = menu->elementAs<MenuPicture>("d" + std::to_string(i));
        ASSERT_NE(cell, nullptr) << i;
        EXPECT_EQ(cell->currentFrame(), 100 + i - 8);
        ASSERT_NE(picture(*cell), nullptr) << i;
        // Compares the texture itself, not its pixels, so asking twice for the same kind and size
        // must give the same shared texture.
        EXPECT_EQ(picture(*cell)->texture(), devicePicture(i - 7, int(MainMenu::ITEM_CELL)));
        EXPECT_FALSE(caption(*cell)->visible()) << i;
        seen.push_back(picture(*cell)->texture());
    }
    // The hand for touch is a picture of its own too.
    seen.push_back(devicePicture(4, int(MainMenu::ITEM_CELL)));
    for (size_t a = 0; a < seen.size(); ++a)
        for (size_t b = 0; b < a; ++b) {
            const pf::Bitmap& x = seen[a]->bitmap();
            const pf::Bitmap& y = seen[b]->bitmap();
            // The pixel loop indexes both bitmaps by one length, so their sizes must match first.
            ASSERT_EQ(x.pixels.size(), y.pixels.size());
            // differ counts pixels that are not equal and inked those in the first bitmap more
            // than half opaque. Both must pass a twentieth of the picture, 5 percent, so a few
            // stray pixels are not enough.
            int differ = 0, inked = 0;
            for (size_t p = 0; p < x.pixels.size(); ++p) {
                differ += x.pixels[p] != y.pixels[p];
                inked += (x.pixels[p] >> 24) > 0x80;
            }
            EXPECT_GT(differ, int(x.pixels.size() / 20)) << "devices " << b + 1 << " and " << a + 1;
            EXPECT_GT(inked, int(x.pixels.size() / 20)) << "device " << a + 1 << " is nearly empty";
        }

    menu->transitionTo(BaseMenu::PLAYER_SELECT);
    frame();
    PlayerMenu* p = join("keyboard");
    ASSERT_NE(p, nullptr);
    auto* icon = p->elementAs<MenuPicture>("s1");
    ASSERT_NE(icon, nullptr);
    // The panel's icon numbers its frames apart from the 100 to 102 of the select cells; the
    // keyboard is 2 here.
    EXPECT_EQ(icon->currentFrame(), 2);
    ASSERT_NE(picture(*icon), nullptr);
    EXPECT_FALSE(caption(*icon)->visible());
}
