// The shop and the buy screen: what each icon shows, the information boxes, the trade button's messages,
// buying, and the way back from the buy screen.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "menus/InfoBoxes.h"
#include "menus/MenuPicture.h"
#include "menus/MenuWidgets.h"
#include "menus/ScreenFixture.h"
#include "platform/storage/Files.h"
#include "text/ChineseText.h"
#include "text/Strings.h"

// Starts from an initialised save with the intro done, and also clears the unlock tables, medals
// and menu flags that purchases change.
class ShopScreen : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        SaveData::init();
        Main::introDone = true;
    }
    void TearDown() override {
        // The menu goes first, since its icons hold pointers to the rows that are reset next.
        ScreenFixture::TearDown();
        Unlockables::reset();
        Achievements::reset();
        MainMenu::reset();
    }
    void openShop(std::vector<UnlockRow>& category) {
        go(BaseMenu::SHOP);
        menu->showItems(category);
    }
    // The cast is unchecked, so the name must belong to an InfoText.
    std::string box(const char* name) { return static_cast<InfoText&>(el(name)).box().text(); }
    UnlockRow* rowOf(const std::string& icon) { return el(icon).attached<UnlockRow*>(); }
    // The listed icon of a row.
    std::string iconOf(const UnlockRow& row) {
        // Compares addresses, so the row must be the table's own and not a copy. 25 names are
        // enough, as the largest category lists 24.
        for (int i = 0; i < 25; ++i)
            if (pf::Clip* c = menu->clipElement("d" + std::to_string(i)); c && c->attached<UnlockRow*>() == &row)
                return "d" + std::to_string(i);
        ADD_FAILURE() << row.id << " is not listed";
        return "";
    }
    // Stops at the first missing name, so it relies on icons being numbered from d0 without gaps.
    int listed() {
        int n = 0;
        while (menu->element("d" + std::to_string(n))) ++n;
        return n;
    }
    // Any colour change counts as darkened; how dark it is isn't checked.
    bool darkened(const std::string& icon) { return !el(icon).colorTransform().isIdentity(); }
    bool ticked(const std::string& icon) {
        for (int i = 0; i < el(icon).numChildren(); ++i)
            if (dynamic_cast<MenuTick*>(el(icon).getChildAt(i))) return true;
        return false;
    }
    // Runs the hover callback directly. It isn't checked first, so the element must have one.
    void hover(const std::string& name) { BaseMenu::widget(el(name)).fun2(el(name)); }
    // A pointer press and release over an element, as a finger or mouse makes it.
    void click(const std::string& name) {
        // The point lies 20 by 20 inside the element and is converted to stage coordinates, which
        // takes in the menu's offset on a wide stage. The move comes before the press so that the
        // pointer is already over the element.
        const pf::Point p = el(name).localToGlobal(pf::Point{20, 20});
        stage->pointerMove(p.x, p.y);
        stage->pointerDown(p.x, p.y);
        stage->pointerUp(p.x, p.y);
    }
    // Writes the cell directly instead of stepping there, so the caller must give a column and row
    // that exist in the present grid.
    void cursorTo(int x, int y) {
        menu->selectX = x;
        menu->selectY = y;
        menu->moveSelector(true);
    }
    // The key is down for exactly one handleInputs call, so one confirm can't run on into the
    // screen it opens.
    void confirm() {
        InputActions::press("confirm");
        menu->handleInputs();
        InputActions::release("confirm");
    }
    int sounds(int id) const { return int(std::count(Main::soundsPlayed.begin(), Main::soundsPlayed.end(), id)); }
};

TEST_F(ShopScreen, EveryPricedRowIsListedAndCrowdedCategoriesStartHigher) {
    // gridRows counts the tab row, the icon rows of nine and the back row. Sixteen weapons need
    // two icon rows, so 1 + 2 + 1 = 4; twenty-four costumes need three, which gives 5. The five
    // tabs sit on the even columns 0 to 8, and the cursor starts on the open category's tab.
    struct Case {
        std::vector<UnlockRow>* rows;
        int count;
        int tabColumn;
        size_t gridRows;
    };
    const Case cases[] = {{&Unlockables::PLAYERS, 6, 0, 3},
                          {&Unlockables::WEAPONS, 16, 2, 4},
                          {&Unlockables::COSTUMES, 24, 4, 5},
                          {&Unlockables::CHEATS, 20, 6, 5},
                          {&Unlockables::HANDICAPS, 10, 8, 4}};
    go(BaseMenu::SHOP);
    float normalTop = 0;
    for (const Case& c : cases) {
        menu->showItems(*c.rows);
        EXPECT_EQ(listed(), c.count);
        EXPECT_EQ(menu->buttonArray.size(), c.gridRows);
        // The back button fills all nine columns of the last row, so stepping down from any column
        // reaches it.
        EXPECT_EQ(menu->buttonArray.back(), std::vector<std::string>(9, "b1"));
        EXPECT_EQ(menu->selectX, c.tabColumn);
        EXPECT_EQ(menu->selectY, 0);
        for (int i = 0; i < c.count; ++i) EXPECT_NE(rowOf("d" + std::to_string(i))->cost, 0);
        // The weapons supply the normal height, so they must stay ahead of the costumes and cheats
        // in the list of cases. Three icon rows start 40 higher than two.
        if (c.rows == &Unlockables::WEAPONS) normalTop = el("d0").y();
        if (c.rows == &Unlockables::COSTUMES || c.rows == &Unlockables::CHEATS) {
            EXPECT_EQ(el("d0").y(), normalTop - 40);
        }
    }
    // A short last row repeats its last icon; the characters' row spreads six over nine cells.
    EXPECT_EQ(menu->buttonArray[1], std::vector<std::string>({"d0", "d1", "d2", "d3", "d4", "d5", "d6", "d7", "d8"}));
    // The grid is still the handicaps', the last case: ten icons fill one row and leave d9 alone
    // in the next.
    EXPECT_EQ(menu->buttonArray[2], std::vector<std::string>(9, "d9"));
    menu->showItems(Unlockables::PLAYERS);
    // The repeats add up to nine cells: two for d0, one for d1, two for d2, one each for d3 and
    // d4, two for d5. Column 2 is therefore d1.
    EXPECT_EQ(menu->buttonArray[1], std::vector<std::string>({"d0", "d0", "d1", "d2", "d2", "d3", "d4", "d5", "d5"}));
    EXPECT_EQ(el("d1").x() - el("d0").x(), 120);
}

TEST_F(ShopScreen, AnAllOwnedCategoryDarkensEveryIconWithATickAndShowsTheNotice) {
    for (auto& row : Unlockables::HANDICAPS) row.unlocked = true;
    openShop(Unlockables::HANDICAPS);
    for (int i = 0; i < 10; ++i) {
        const std::string icon = "d" + std::to_string(i);
        EXPECT_TRUE(darkened(icon) && ticked(icon)) << icon;
        // An owned icon has no action, so pressing it can't open the buy screen again.
        EXPECT_FALSE(BaseMenu::widget(el(icon)).fun) << icon;
    }
    EXPECT_TRUE(menu->element("s5")->visible());
    // Another category with something left hides it again.
    menu->showItems(Unlockables::CHEATS);
    EXPECT_FALSE(menu->element("s5")->visible());
    EXPECT_FALSE(darkened("d0"));
}

TEST_F(ShopScreen, AnItemOfACharacterNotOwnedIsLockedShowsNothingAndTradeAsksForAnItem) {
    // Money is plentiful, so the lock can only come from the character that isn't owned.
    SaveData::money = 100000;
    openShop(Unlockables::WEAPONS);
    const std::string icon = iconOf(Unlockables::kestorwep2);
    EXPECT_EQ(el(icon).currentFrame(), MenuPicture::LOCKED_ICON);
    EXPECT_FALSE(BaseMenu::widget(el(icon)).fun);
    // Hovering a locked icon chooses nothing: the trade item stays null, the name line stays
    // empty, and the trade button answers as if no icon had been touched.
    hover(icon);
    EXPECT_EQ(menu->tradeItem, nullptr);
    EXPECT_EQ(box("s2"), "");
    EXPECT_EQ(el("s1").currentLabel(), "null");
    press("b10");
    EXPECT_EQ(box("s3"), ChineseText::text_trade_noitem);
    // Items of an owned character are for sale; those waiting for theirs do not count as left to buy.
    EXPECT_TRUE(rowOf(iconOf(Unlockables::brodinwep2))->canTrade);
    // With these four weapons owned, the others all wait for a character. Nothing can be bought,
    // so the notice shows although the category isn't complete.
    for (auto& character : Unlockables::PLAYERS) character.unlocked = false;
    Unlockables::brodinwep2.unlocked = Unlockables::brodinwep3.unlocked = true;
    Unlockables::tumbixwep2.unlocked = Unlockables::tumbixwep3.unlocked = true;
    menu->showItems(Unlockables::WEAPONS);
    EXPECT_TRUE(menu->element("s5")->visible());
}

TEST_F(ShopScreen, TradeReportsOwnedAndTooDearThenAsksForAnItem) {
    // Less than the 2000 that starDrops costs, so that row is too dear, while heartDrops is
    // already owned.
    SaveData::money = 1500;
    Unlockables::heartDrops.unlocked = true;
    openShop(Unlockables::CHEATS);
    hover(iconOf(Unlockables::heartDrops));
    EXPECT_EQ(box("s4"), Strings::get(Strings::owned()));
    // The first press reports on the hovered item and then drops it, so the second press finds no
    // item and asks for one.
    press("b10");
    EXPECT_EQ(box("s3"), ChineseText::text_trade_unlocked);
    EXPECT_EQ(menu->tradeItem, nullptr);
    press("b10");
    EXPECT_EQ(box("s3"), ChineseText::text_trade_noitem);

    hover(iconOf(Unlockables::starDrops)); // 2000
    // A price above the player's money changes the look of both the name line and the price box,
    // and the icon has no action.
    EXPECT_EQ(el("s2").currentFrame(), InfoText::TOO_EXPENSIVE);
    EXPECT_EQ(el("s4").currentFrame(), InfoText::TOO_EXPENSIVE);
    EXPECT_EQ(box("s4"), "£2,000");
    EXPECT_FALSE(BaseMenu::widget(el(iconOf(Unlockables::starDrops))).fun);
    press("b10");
    EXPECT_EQ(box("s3"), ChineseText::text_trade_nomoney);
    press("b10");
    EXPECT_EQ(box("s3"), ChineseText::text_trade_noitem);
    EXPECT_EQ(menu->currentScreen, BaseMenu::SHOP);
}

TEST_F(ShopScreen, TheNameLineCarriesTheScoreOrTheCharacter) {
    openShop(Unlockables::CHEATS);
    const std::string score = Strings::get(Strings::score());
    hover(iconOf(Unlockables::moreDrops));
    // Cheats and handicaps put their effect on the score in brackets after the name. A zero effect
    // is still written, with a plus sign, as +0%.
    EXPECT_EQ(box("s2"), Strings::at(Strings::rowOrEmpty("moreDrops")) + " (-15% " + score + ")");
    menu->showItems(Unlockables::HANDICAPS);
    hover(iconOf(Unlockables::pacifistMode));
    EXPECT_EQ(box("s2"), Strings::at(Strings::rowOrEmpty("pacifistMode")) + " (+0% " + score + ")");
    menu->showItems(Unlockables::COSTUMES);
    hover(iconOf(Unlockables::brodincostume2));
    EXPECT_EQ(box("s2"), Strings::at(Strings::rowOrEmpty("brodincostume2")) + " (" +
                             Strings::at(Strings::rowOrEmpty("brodin")) + ")");
    // A costume is pictured in s1 by its icon while s6 stays on frame 1. A character works the
    // other way round: s1 goes to its null label and s6 to iconwin + 1.
    EXPECT_EQ(el("s1").currentFrame(), Unlockables::brodincostume2.icon);
    EXPECT_EQ(el("s6").currentFrame(), 1);
    menu->showItems(Unlockables::PLAYERS);
    hover(iconOf(Unlockables::kestor));
    EXPECT_EQ(box("s2"), Strings::at(Strings::rowOrEmpty("kestor")));
    EXPECT_EQ(el("s6").currentFrame(), Unlockables::kestor.iconwin + 1);
    EXPECT_EQ(el("s1").currentLabel(), "null");
    EXPECT_EQ(box("s3"), Strings::at(Strings::rowOrEmpty("kestorDesc")));
    // Hovering the back button clears the item's information.
    hover("b1");
    EXPECT_EQ(box("s2"), "");
    EXPECT_EQ(el("s3").currentFrame(), InfoText::CLEARED);
}

TEST_F(ShopScreen, AFirstPointerPressShowsTheSecondOpensBuyAndBackSpendsNothing) {
    SaveData::money = 6000;
    openShop(Unlockables::COSTUMES);
    // Used to pick a cell and learn its icon; the same column and row must come back after the buy
    // screen.
    cursorTo(3, 2);
    const std::string icon = menu->cellName(3, 2);
    UnlockRow* row = rowOf(icon);
    ASSERT_TRUE(row->canTrade);
    // Drops anything the cursor move may have shown, so that the first click meets a shop with no
    // item chosen.
    menu->clearItem();
    click(icon);
    EXPECT_EQ(menu->currentScreen, BaseMenu::SHOP);
    EXPECT_EQ(menu->tradeItem, row);
    // The item is already the trade item, so this second click goes on to the buy screen.
    click(icon);
    ASSERT_EQ(menu->currentScreen, BaseMenu::BUY);
    EXPECT_EQ(menu->selectedItem, row);
    // Only the start is compared, because a costume's name is followed by its character in
    // brackets.
    EXPECT_EQ(box("s2").substr(0, Strings::at(Strings::rowOrEmpty(row->id)).size()), Strings::at(Strings::rowOrEmpty(row->id)));
    EXPECT_EQ(text("t3"), "£6,000");
    EXPECT_EQ(menu->selectedButton.get(), &el("b2"));
    press("b1");
    EXPECT_EQ(menu->currentScreen, BaseMenu::SHOP);
    EXPECT_EQ(menu->itemList, &Unlockables::COSTUMES);
    EXPECT_EQ(menu->selectX, 3);
    EXPECT_EQ(menu->selectY, 2);
    EXPECT_EQ(menu->selectedButton.get(), &el(icon));
    // The pointer press hid the cursor, so no information comes back with it.
    EXPECT_EQ(menu->tradeItem, nullptr);
    // The request to restore the cell is used up by the return, so a later visit starts afresh.
    EXPECT_FALSE(menu->loadShopPos);
    EXPECT_EQ(SaveData::money, 6000);
    EXPECT_FALSE(row->unlocked);
    // Leaving the shop forgets the cell; the category stays.
    press("b1");
    go(BaseMenu::SHOP);
    EXPECT_EQ(menu->itemList, &Unlockables::COSTUMES);
    // A plain visit starts the cursor on the last row, which holds the back button, instead of the
    // remembered cell.
    EXPECT_EQ(menu->selectY, int(menu->buttonArray.size()) - 1);
    EXPECT_EQ(menu->selectXshop, 0);
    EXPECT_EQ(menu->selectYshop, 2);
}

TEST_F(ShopScreen, KeysShowAnItemOnArrivalAndConfirmOpensTheBuyScreen) {
    SaveData::money = 6000;
    openShop(Unlockables::PLAYERS);
    BaseMenu::selectorEnabled = true;
    menu->showSelector();
    // Column 2 of the characters' spread row is d1. With the cursor shown, arriving on the cell is
    // enough to choose the item.
    cursorTo(2, 1);
    UnlockRow* row = rowOf("d1");
    EXPECT_EQ(menu->tradeItem, row);
    confirm();
    ASSERT_EQ(menu->currentScreen, BaseMenu::BUY);
    // Cancel leaves the buy screen without buying, as its back button does.
    InputActions::press("cancel");
    menu->handleInputs();
    InputActions::release("cancel");
    ASSERT_EQ(menu->currentScreen, BaseMenu::SHOP);
    // Back with the cursor shown: the item's information shows again.
    EXPECT_EQ(menu->selectX, 2);
    EXPECT_EQ(menu->tradeItem, row);
    confirm();
    ASSERT_EQ(menu->currentScreen, BaseMenu::BUY);
    // The buy screen's cursor starts on buy.
    confirm();
    EXPECT_EQ(menu->currentScreen, BaseMenu::SHOP);
    EXPECT_TRUE(row->unlocked);
    // The character cost 5000, taken once: 6000 - 5000 = 1000.
    EXPECT_EQ(SaveData::money, 1000);
}

TEST_F(ShopScreen, BuyingSpendsUnlocksMarksRaisesTheFlagSavesAndReturnsToTheCell) {
    SaveData::money = 1500;
    openShop(Unlockables::COSTUMES);
    // Having exactly the price is enough; the purchase leaves 0.
    const std::string icon = iconOf(Unlockables::brodincostume4); // exactly 1500
    UnlockRow* row = rowOf(icon);
    // Looks the column up in the first icon row only, so the costume must be among the first nine
    // listed.
    const int cellX = std::find(menu->buttonArray[1].begin(), menu->buttonArray[1].end(), icon) - menu->buttonArray[1].begin();
    cursorTo(cellX, 1);
    menu->selectItem(*row);
    press("b2");
    EXPECT_EQ(SaveData::money, 0);
    EXPECT_TRUE(row->unlocked);
    EXPECT_TRUE(row->unused);
    EXPECT_TRUE(MainMenu::newCostumeFlag);
    EXPECT_FALSE(MainMenu::newPlayerFlag || MainMenu::newWeaponFlag || MainMenu::newCheatFlag || MainMenu::newHandicapFlag);
    EXPECT_EQ(sounds(2), 1);
    // Reads the file back from the store, which shows that the purchase was written out and not
    // just kept in memory.
    const auto stored = pf::readWholeFile(pf::LocalStore::get(SaveData::STORE_NAME).file());
    ASSERT_TRUE(stored);
    EXPECT_EQ(nlohmann::json::parse(*stored).at("money"), 0);
    EXPECT_EQ(menu->currentScreen, BaseMenu::SHOP);
    EXPECT_EQ(menu->selectedButton.get(), &el(icon));
    EXPECT_TRUE(darkened(icon) && ticked(icon));
    EXPECT_EQ(text("t3"), "£0");
}

TEST_F(ShopScreen, ThePurchaseThatCompletesTheCheatsAndHandicapsEarnsTheirMedal) {
    // Everything in both tables is owned except one handicap, so a single purchase completes the
    // set.
    for (auto* table : {&Unlockables::CHEATS, &Unlockables::HANDICAPS})
        for (auto& row : *table) row.unlocked = true;
    Unlockables::noClearScreen.unlocked = false;
    SaveData::money = 1000;
    openShop(Unlockables::HANDICAPS);
    EXPECT_FALSE(Achievements::cheats.unlocked);
    menu->selectItem(Unlockables::noClearScreen);
    press("b2");
    EXPECT_TRUE(MainMenu::newHandicapFlag);
    EXPECT_TRUE(Achievements::cheats.unlocked);
    // The funds line was drawn before the medal's prize arrived.
    EXPECT_EQ(text("t3"), "£0");
    // The handicap took all 1000, so what is left is the prize alone.
    EXPECT_EQ(SaveData::money, Achievements::cheats.prize);
}
