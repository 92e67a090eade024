// The shop: every priced row of the shop tables in five categories, each icon showing whether it is
// owned, waits for its character, is too dear or can be bought; and the buy screen that spends the money.
// The category and the cursor cell survive a visit to the buy screen, so backing out lands where it left.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "core/Main.h"
#include "core/SaveData.h"
#include "menus/InfoBoxes.h"
#include "menus/LayoutText.h"
#include "menus/MainMenu.h"
#include "menus/MenuPictures.h"
#include "menus/MenuWidgets.h"
#include "menus/MySelector.h"
#include "platform/display/TextField.h"
#include "progression/Achievements.h"
#include "progression/Unlockables.h"
#include "text/ChineseText.h"
#include "text/Strings.h"

namespace {

constexpr int SOUND_BOUGHT = 2;
constexpr int MAX_ICONS = 25;
// The grid is nine cells wide on each row, and the tab and back rows built in shopGrid repeat
// names to fill the same width. Changing it means changing those literal rows and the tabColumn
// values too.
constexpr int PER_ROW = 9;
constexpr float PORTRAIT = 100, PORTRAIT_STEP = 120, PORTRAIT_X0 = 50, PORTRAIT_Y = 125;
// Three icon rows at the normal height would end at 130 + 2 * 80 + 75 = 365, under the info boxes
// that start at 348. Lifted by 40 they end at 325.
constexpr float ICON = 75, ICON_STEP = 80, ICON_X0 = 42, ICON_Y = 130, CROWDED_LIFT = 40;
// Two full rows of nine; one more icon starts a third row and triggers the lift.
constexpr int CROWDED = 18;
constexpr float TAB_Y = 34;

std::string num(int n) { return std::to_string(n); }
std::string money(int amount) { return std::string(ChineseText::currency) + Main::numberFormatter.format(double(amount)); }

struct Category {
    std::vector<UnlockRow>* rows;
    const char* tab;
    int tabColumn;
};
// tabColumn must be a column where shopGrid holds that tab in row 0, since showItems puts the
// cursor there. Column 8, for example, is "b6" in both forms of the tab row.
const Category CATEGORIES[] = {{&Unlockables::PLAYERS, "b2", 0},
                               {&Unlockables::WEAPONS, "b3", 2},
                               {&Unlockables::COSTUMES, "b4", 4},
                               {&Unlockables::CHEATS, "b5", 6},
                               {&Unlockables::HANDICAPS, "b6", 8}};

// Tables are told apart by address, not by content, so a copy of a table would not be recognised
// and would fall back to the first category.
const Category& categoryOf(const std::vector<UnlockRow>* rows) {
    for (const Category& c : CATEGORIES)
        if (c.rows == rows) return c;
    return CATEGORIES[0];
}

// showItem picks the large portrait or the icon by this field, while showItems picks its layout by
// the table's address. A row of the players' table therefore needs a nonzero iconalt for the two
// to agree.
bool isCharacterRow(const UnlockRow& row) { return row.iconalt != 0; }

// The shop's grid: the tab row, the icon rows (a short last row repeats its last icon) and the back row.
std::vector<std::vector<std::string>> shopGrid(const std::vector<UnlockRow>* rows, int listed) {
    std::vector<std::vector<std::string>> grid;
    if (rows == &Unlockables::PLAYERS) {
        // Six portraits are spread over nine columns, so the players' grid is fixed and does not
        // depend on the listed count.
        grid.push_back({"b2", "b2", "b3", "b3", "b4", "b4", "b5", "b6", "b6"});
        grid.push_back({"d0", "d0", "d1", "d2", "d2", "d3", "d4", "d5", "d5"});
    } else {
        grid.push_back({"b2", "b2", "b3", "b3", "b4", "b4", "b5", "b5", "b6"});
        for (int first = 0; first < listed; first += PER_ROW) {
            std::vector<std::string> row;
            // With 11 listed, the second row starts at 9 and becomes d9 followed by d10 eight
            // times, so each column still leads to a real icon. With none listed the loop adds no
            // row.
            for (int k = 0; k < PER_ROW; ++k) row.push_back("d" + num(std::min(first + k, listed - 1)));
            grid.push_back(std::move(row));
        }
    }
    grid.push_back(std::vector<std::string>(PER_ROW, "b1"));
    return grid;
}

// Both screens share these names, which is what lets showItem and clearItem serve the shop and the
// buy screen alike. s6 and s1 occupy the same spot, the 96 icon centred in the 120 portrait by an
// offset of (120 - 96) / 2 = 12, so only one should show a picture at a time.
void placeInfoBoxes(pf::Clip& m, float top) {
    m.place("s6", std::make_unique<InfoPicture>(120, 120, MenuPicture::LOCKED_PORTRAIT, 1), 40, top + 2);
    m.place("s1", std::make_unique<InfoPicture>(96, 96, MenuPicture::LOCKED_ICON, MenuPicture::FRAMES), 52, top + 14);
    m.place("s2", std::make_unique<InfoText>(590, 34, 22), 180, top);
    m.place("s4", std::make_unique<InfoText>(590, 28, 20), 180, top + 36);
    m.place("s3", std::make_unique<InfoText>(590, 74, 17, true), 180, top + 74);
}

void layOutShop(pf::Clip& m) {
    const char* tabs[] = {"Characters", "Weapons", "Costumes", "Cheats", "Handicaps"};
    // The order of the captions must follow b2 to b6 in CATEGORIES. A step of 156 leaves 8 between
    // buttons 148 wide.
    for (int i = 0; i < 5; ++i)
        m.place("b" + num(i + 2), std::make_unique<MenuButton>(tabs[i], 148, 44, 20), 88 + 156 * float(i), TAB_Y);
    m.place("t3", menuText("", 300, 28, 20, menuart::GOLD, pf::HAlign::Right), 470, 62);
    placeInfoBoxes(m, 348);
    m.place("s5", std::make_unique<MenuBubble>(440, 56), 400, 215);
    m.place("b1", std::make_unique<MenuButton>("Back", 220, 50), 150, 555);
    m.place("b10", std::make_unique<MenuButton>("Buy", 220, 50), 650, 555);
    m.place("selector2", std::make_unique<HighlightBox>(), 88, TAB_Y);
}

void layOutBuy(pf::Clip& m) {
    m.place("t1", menuText("Buy this?", 800, 50, 34), 0, 60);
    m.place("t3", menuText("", 300, 28, 20, menuart::GOLD, pf::HAlign::Right), 470, 130);
    placeInfoBoxes(m, 220);
    m.place("b1", std::make_unique<MenuButton>("Back", 220, 54), 250, 480);
    m.place("b2", std::make_unique<MenuButton>("Buy", 220, 54), 550, 480);
}

InfoText* infoText(MainMenu& m, const char* name) { return m.elementAs<InfoText>(name); }

void showFunds(MainMenu& m) {
    if (auto* t3 = m.elementAs<pf::TextField>("t3")) t3->setText(money(SaveData::money));
}

} // namespace

void MainMenu::layoutShop(pf::Clip& m) { layOutShop(m); }
void MainMenu::layoutBuy(pf::Clip& m) { layOutBuy(m); }

// Expects itemList to point at a table already, as it is dereferenced without a test. The table is
// kept between visits, so returning from the buy screen reopens the same category.
void MainMenu::initShopMenu() {
    backButton = "b1";
    // Must be set before showItems, which moves this second highlight onto the category's tab.
    selector2 = clipElement("selector2");
    clearItem();
    showItems(*itemList);
    // b10 is not in the grid from shopGrid, so the cursor does not reach it; keys and pads buy by
    // confirming on the icon itself.
    buttonize(clipElement("b10"), [this](pf::Clip&) { gotoTrade(); });
    setTradeItem(nullptr);
    buttonize(
        clipElement("b1"),
        [this](pf::Clip&) {
            selectXshop = 0;
            selectYshop = 2;
            transitionTo(HUB);
            setTradeItem(nullptr);
        },
        [this](pf::Clip&) { clearItem(); });
    // A tab swaps the list in place, without a screen transition: showItems rebuilds the icons and
    // the grid.
    for (const Category& c : CATEGORIES) {
        std::vector<UnlockRow>* rows = c.rows;
        buttonize(clipElement(c.tab), [this, rows](pf::Clip&) { showItems(*rows); }, [this](pf::Clip&) { clearItem(); });
    }
    showFunds(*this);
    disableMouse(element("t3"));
    disableMouse(element("s5"));

    selectX = 0;
    // showItems has left the cursor on a tab; a fresh visit moves it to the last grid row, which
    // is Back. This reads buttonArray, so it has to come after showItems. After a visit to the buy
    // screen the saved cell replaces it, and the flag is then cleared so that it counts once.
    selectY = int(buttonArray.size()) - 1;
    if (loadShopPos)
        loadSelection("shop");
    loadShopPos = false;
    moveSelector(true);
}

// Replaces the icons with one per priced row, gives each its state and press action, then rebuilds
// the grid to match. The icons and their callbacks keep pointers to the rows, so the table must
// not be resized while it is on show.
void MainMenu::showItems(std::vector<UnlockRow>& rows, bool) {
    itemList = &rows;
    setTradeItem(nullptr);
    const Category& category = categoryOf(&rows);
    if (pf::Clip* tab = clipElement(category.tab)) moveSelector2(*tab);

    if (pf::DisplayObject* notice = element("s5")) notice->setVisible(false);
    clearIcons();

    int listed = 0;
    // Counted before anything is placed, because the height of the first row depends on the total.
    // With 20 listed, top is 130 - 40 = 90.
    for (const UnlockRow& row : rows) listed += row.cost != 0 ? 1 : 0;
    const float top = ICON_Y - (listed > CROWDED ? CROWDED_LIFT : 0);
    const bool characters = &rows == &Unlockables::PLAYERS;
    bool anythingLeft = false;
    int i = 0;
    for (UnlockRow& row : rows) {
        // A cost of 0 keeps a row out of the shop. Skipped rows do not advance i, so the names d0,
        // d1 and so on have no gaps and match those in shopGrid.
        if (row.cost == 0 || i >= MAX_ICONS) continue;
        std::unique_ptr<MenuPicture> picture;
        if (characters) {
            picture = std::make_unique<MenuPicture>(PORTRAIT, PORTRAIT, MenuPicture::LOCKED_PORTRAIT);
            picture->setCostume(1);
            picture->gotoAndStop(row.icon + 1);
            if (pf::DisplayObject* box = picture->getChildByName("box")) box->setAlpha(1);
            picture->setPosition(PORTRAIT_X0 + PORTRAIT_STEP * float(i), PORTRAIT_Y);
        } else {
            picture = std::make_unique<MenuPicture>(ICON, ICON, MenuPicture::LOCKED_ICON);
            picture->gotoAndStop(row.icon);
            picture->refreshFrame(); // a fresh clip stands on frame 1 without having drawn it
            // Icon 10, for example, lands in column 10 % 9 = 1 of row 10 / 9 = 1, at x = 42 + 80 =
            // 122 and y = top + 80.
            picture->setPosition(ICON_X0 + ICON_STEP * float(i % PER_ROW), top + ICON_STEP * float(i / PER_ROW));
        }
        MenuPicture& icon = addChild(std::move(picture));
        icon.attached<UnlockRow*>() = &row;
        const std::string name = "d" + num(i);
        setElement(name, &icon);
        // The new icon was added above everything, so the cursor is raised again to stay visible
        // over it.
        if (selector) setChildIndex(*selector, numChildren() - 1);
        // The flag lives in the table and outlasts the visit. An item affordable last time may be
        // too dear after a purchase, so it starts false and only the last branch below sets it.
        row.canTrade = false;

        UnlockRow* r = &row;
        auto show = [this, r](pf::Clip&) {
            clearItem();
            showItem(*r);
        };
        auto none = [](pf::Clip&) {};
        // Ownership is tested first, so an owned item is never shown as locked or too dear. The
        // null press action leaves the icon able to show its details but not to be bought.
        if (row.unlocked) {
            darkenMC(icon, -0.66, 0);
            auto mark = std::make_unique<MenuTick>(true);
            mark->setScale(0.8f);
            mark->setPosition(icon.cellWidth() - 12, 12);
            mark->setTouchable(false);
            icon.addChild(std::move(mark));
            buttonize(&icon, nullptr, show, none, true);
        } else if (row.player && !row.player->unlocked) {
            icon.gotoAndStop(MenuPicture::LOCKED_ICON);
            buttonize(&icon, nullptr, [this](pf::Clip&) { clearItem(); }, none, true);
            // Nothing to buy yet, and nothing the notice would count as left.
        } else if (row.cost > SaveData::money) {
            anythingLeft = true;
            buttonize(&icon, nullptr, show, none, true);
        } else {
            // Reached when the cost is at most the money held, so an item costing exactly the
            // whole balance can be bought.
            anythingLeft = true;
            row.canTrade = true;
            widget(icon).isSelected = false;
            // A pointer's first press shows the item and its second opens the buy screen. Keys and pads set
            // no pointer mark, so for them a confirm on the item already shown opens it: otherwise a pad
            // player could never buy.
            buttonize(
                &icon,
                [this, r](pf::Clip& el) {
                    const bool secondPress = widget(el).isSelected || (selectorEnabled && tradeItem == r);
                    if (secondPress)
                        selectItem(*r);
                    else
                        showItem(*r);
                },
                show, none, true);
        }
        ++i;
    }
    // The new grid must be in place before moveSelector, which would otherwise work from the
    // previous category's cells.
    buttonArray = shopGrid(&rows, listed);
    selectX = category.tabColumn;
    selectY = 0;
    moveSelector();

    // Also true when the table has no priced rows, or when those left all wait for a locked
    // character. The notice is raised to the top because the icons were added after it.
    if (!anythingLeft)
        if (pf::DisplayObject* notice = element("s5")) {
            if (auto* bubble = dynamic_cast<MenuBubble*>(notice))
                bubble->text().setText(LayoutText::local("You own everything here. Well shopped!"));
            notice->setVisible(true);
            setChildIndex(*notice, numChildren() - 1);
        }
}

// Expects brightness from -1 to 1. The shop's -0.66 keeps 0.34 of each colour and adds nothing;
// 0.5 would halve the colours and add 127.5. redOffset goes to red alone, on top of that lift.
void MainMenu::darkenMC(pf::Clip& clip, double brightness, int redOffset) {
    pf::ColorTransform t;
    // A negative brightness scales the colours toward black; a positive one pushes them toward white.
    const double scale = 1 - std::abs(brightness);
    const double lift = brightness > 0 ? brightness * 255 : 0;
    t.redMultiplier = t.greenMultiplier = t.blueMultiplier = scale;
    t.redOffset = lift + redOffset;
    t.greenOffset = t.blueOffset = lift;
    clip.setColorTransform(t);
}

void MainMenu::clearIcons() {
    // Tries every possible name instead of the current count, so it works whichever category was
    // shown before. The name is dropped first, so that element no longer finds an icon that has
    // left the screen.
    for (int i = 0; i < MAX_ICONS; ++i) {
        const std::string name = "d" + num(i);
        pf::DisplayObject* icon = element(name);
        if (!icon) continue;
        setElement(name, nullptr);
        if (icon->parent() == this) removeChild(*icon);
    }
    if (pf::DisplayObject* notice = element("s5")) notice->setVisible(false);
}

// Fills the info boxes and makes the row the trade item, whether or not it can be bought;
// gotoTrade sorts that out later through canTrade.
void MainMenu::showItem(UnlockRow& row) {
    auto* icon = clipElement("s1");
    auto* portrait = clipElement("s6");
    if (isCharacterRow(row)) {
        if (auto* p = dynamic_cast<MenuPicture*>(portrait)) p->setCostume(1);
        if (portrait) portrait->gotoAndStop(row.iconwin + 1);
        if (icon) icon->gotoAndStop("null");
    } else {
        if (icon) icon->gotoAndStop(row.icon);
        if (portrait) portrait->gotoAndStop(1);
    }
    setTradeItem(&row);
    InfoText* name = infoText(*this, "s2");
    InfoText* price = infoText(*this, "s4");
    if (InfoText* desc = infoText(*this, "s3")) {
        // clearItem leaves this box on its CLEARED frame, so it has to be put back on TEXT.
        desc->gotoAndStop(InfoText::TEXT);
        desc->box().setText(Strings::at(Strings::rowOrEmpty(Strings::descKey(row.id))));
    }
    // Owned items keep the normal look even when their price is above the money left. The
    // comparison must agree with the one in showItems.
    const int look = row.unlocked || row.cost <= SaveData::money ? InfoText::NORMAL : InfoText::TOO_EXPENSIVE;
    if (name) name->gotoAndStop(look);
    if (price) {
        price->gotoAndStop(look);
        price->box().setText(row.unlocked ? Strings::get(Strings::owned()) : money(row.cost));
    }
    std::string line = Strings::at(Strings::rowOrEmpty(row.id));
    // A score of 10 gives "(+10%" and -5 gives "(-5%", the minus coming from the number itself. A
    // row with a score shows that and not its character's name.
    if (row.hasScore)
        line += std::string(row.score >= 0 ? " (+" : " (") + num(row.score) + "% " + Strings::get(Strings::score()) + ")";
    else if (row.player)
        line += " (" + Strings::at(Strings::rowOrEmpty(row.player->id)) + ")";
    if (name) name->box().setText(line);
}

// Ends in one of three ways: the buy screen for a tradable item, a refusal naming the reason, or a
// request to choose when nothing is selected. The messages replace the description in s3.
void MainMenu::gotoTrade() {
    InfoText* desc = infoText(*this, "s3");
    auto say = [desc](std::string_view text) {
        if (!desc) return;
        desc->gotoAndStop(InfoText::TEXT);
        desc->box().setText(std::string(text));
    };
    if (UnlockRow* item = tradeItem) {
        if (item->canTrade) {
            selectItem(*item);
            return;
        }
        say(item->unlocked ? ChineseText::text_trade_unlocked : ChineseText::text_trade_nomoney);
        // After a refusal the item is let go, so pressing Buy again without choosing gives the
        // no-item message.
        setTradeItem(nullptr);
        return;
    }
    say(ChineseText::text_trade_noitem);
}

void MainMenu::selectItem(UnlockRow& row) {
    // The buy screen works from selectedItem, not tradeItem, which the shop clears on many
    // occasions. The cursor is saved before the transition, while it still stands on the shop's
    // cell.
    selectedItem = &row;
    saveSelection("shop");
    transitionTo(BUY);
}

void MainMenu::initBuyMenu() {
    // Set on entry, so both ways out, Back and a purchase, return to the saved cell.
    loadShopPos = true;
    backButton = "b1";
    buttonArray = {{"b1", "b2"}};
    buttonize(clipElement("b1"), [this](pf::Clip&) { transitionTo(SHOP); });
    buttonize(clipElement("b2"), [this](pf::Clip&) { buyItem(); });
    if (selectedItem) showItem(*selectedItem);
    showFunds(*this);
    for (const char* name : {"t1", "t3"}) disableMouse(element(name));
    // Column 1 is b2, so the cursor starts on Buy and a second confirm completes the purchase.
    selectX = 1;
    selectY = 0;
    moveSelector(true);
}

// The price is not tested here: the icon's press and gotoTrade pass on only rows with canTrade
// set, which means the money covered the cost when the list was built.
void MainMenu::buyItem() {
    UnlockRow* item = selectedItem;
    if (!item) return;
    SaveData::money -= item->cost;
    item->unlocked = true;
    item->unused = true;
    // The category comes from itemList, which must still be the table the item was chosen from. At
    // most one of these five flags is set per purchase.
    if (itemList == &Unlockables::CHEATS) newCheatFlag = true;
    if (itemList == &Unlockables::HANDICAPS) newHandicapFlag = true;
    if (itemList == &Unlockables::PLAYERS) newPlayerFlag = true;
    if (itemList == &Unlockables::COSTUMES) newCostumeFlag = true;
    if (itemList == &Unlockables::WEAPONS) newWeaponFlag = true;
    Main::playSound(SOUND_BOUGHT);
    // Saved once the money and the row have both changed, so the purchase is stored as a whole.
    // The count for achievements likewise comes after unlocked is set, so it includes this item.
    SaveData::saveData();
    transitionTo(SHOP);
    Achievements::countUnlockables();
}

// Also drops the trade item, so Buy has nothing to act on until another item is shown.
void MainMenu::clearItem() {
    setTradeItem(nullptr);
    if (pf::Clip* icon = clipElement("s1")) icon->gotoAndStop("null");
    if (pf::Clip* portrait = clipElement("s6")) portrait->gotoAndStop(1);
    for (const char* name : {"s2", "s3", "s4"})
        if (InfoText* t = infoText(*this, name)) t->box().setText("");
    if (InfoText* desc = infoText(*this, "s3")) desc->gotoAndStop(InfoText::CLEARED);
}
