// The cheats and handicaps screens: every row of its table as a switch, unrevealed until bought in the
// shop. Opposite rows of the two tables exclude each other, the screen in use winning, and every change
// is saved at once with the score multiplier it gives.
#include <memory>
#include <string>

#include "core/Options.h"
#include "core/SaveData.h"
#include "menus/InfoBoxes.h"
#include "menus/MainMenu.h"
#include "menus/MenuWidgets.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "progression/Unlockables.h"
#include "text/Strings.h"

namespace {

// Positions are in screen units. Seven cheat rows end at 96 + 44 * 6 + 34 = 394, just above the
// name line that layOutSwitches places at 404, so a longer column or a larger step would run into
// the info box.
constexpr float ROW_TOP = 96, ROW_STEP = 44, ROW_HEIGHT = 34, NAME_WIDTH = 200;
constexpr int CHEAT_COLUMN = 7, HANDICAP_COLUMN = 6;

std::string num(int n) { return std::to_string(n); }

// The invisible button over a row's name: a clear hit box the cursor frames, with a glow for the pointer.
class RowButton : public pf::Clip {
public:
    // The quad has alpha 0 but keeps its full size, which gives the button its width and height
    // without covering the row's text.
    RowButton(float width, float height) : pf::Clip(1) {
        auto hit = std::make_unique<pf::Quad>(width, height, 0xFFFFFF);
        hit->setAlpha(0);
        hit->setName("select");
        addChild(std::move(hit));
        addChild(std::make_unique<MenuGlow>(width, height, false));
        setTouchGroup(true);
        stop();
    }
};

// One rule: as soon as any flag in `when` is on, all flags in `off` are switched off. It works in
// one direction only, and the other table holds the mirrored rule.
struct Exclusion {
    std::vector<const char*> when;
    std::vector<const char*> off;
};

// Both lists are built once and returned by reference. They must stay mirror images, because the
// list chosen decides which side gives way: with extraHeart1 and oneHP both on, the cheats list
// clears oneHP while the handicaps list clears both extra hearts.
const std::vector<Exclusion>& exclusions(bool cheats) {
    static const std::vector<Exclusion> fromCheats = {
        {{"extraHeart1", "extraHeart2"}, {"oneHP"}},
        {{"autoBombs"}, {"disableDeathBombs"}},
        {{"increaseAttack5", "increaseAttack10", "increaseAttack15"},
         {"decreaseAttack5", "decreaseAttack10", "decreaseAttack15"}},
        {{"decreaseSpeed5", "decreaseSpeed10", "decreaseSpeed15"},
         {"increaseSpeed5", "increaseSpeed10", "increaseSpeed15"}}};
    static const std::vector<Exclusion> fromHandicaps = {
        {{"oneHP"}, {"extraHeart1", "extraHeart2"}},
        {{"disableDeathBombs"}, {"autoBombs"}},
        {{"decreaseAttack5", "decreaseAttack10", "decreaseAttack15"},
         {"increaseAttack5", "increaseAttack10", "increaseAttack15"}},
        {{"increaseSpeed5", "increaseSpeed10", "increaseSpeed15"},
         {"decreaseSpeed5", "decreaseSpeed10", "decreaseSpeed15"}}};
    return cheats ? fromCheats : fromHandicaps;
}

// An id without a flag counts as off.
bool isOn(const std::string& id) {
    const bool* on = Options::flag(id);
    return on && *on;
}

// Both screens share this fixed part, and the names given here are the ones looked up later: t1
// takes the multiplier, b4 to b6 the icon, name and description of the chosen row, and b1 is Back.
// The switches themselves are added by initSwitchMenu.
void layOutSwitches(pf::Clip& m, const char* title) {
    m.place("t0", menuText(title, 400, 44, 32, menuart::TEXT_COLOUR, pf::HAlign::Left), 30, 20);
    m.place("t2", menuText(Strings::get(Strings::cheatmultiplier()), 220, 34, 20, menuart::TEXT_COLOUR, pf::HAlign::Right),
            430, 28);
    m.place("t1", menuText("", 110, 40, 28, menuart::GOLD, pf::HAlign::Left), 660, 24);
    m.place("b4", std::make_unique<InfoPicture>(75, 75, MenuPicture::LOCKED_ICON, MenuPicture::FRAMES), 40, 410);
    m.place("b5", std::make_unique<InfoText>(640, 32, 22), 135, 404);
    m.place("b6", std::make_unique<InfoText>(640, 70, 17, true), 135, 444);
    m.place("b1", std::make_unique<MenuButton>("Back", 220, 50), 400, 560);
}

} // namespace

void MainMenu::layoutCheats(pf::Clip& m) { layOutSwitches(m, "Cheats"); }
void MainMenu::layoutHandicaps(pf::Clip& m) { layOutSwitches(m, "Handicaps"); }

void MainMenu::initCheatsMenu() { initSwitchMenu(Unlockables::CHEATS, true); }
void MainMenu::initHandicapsMenu() { initSwitchMenu(Unlockables::HANDICAPS, false); }

// Builds the grid for the cursor, then a tick, a name and a button for each table row, named c, s
// and d plus the row's index. The grid and the loop must agree on these indexes, as the grid
// refers to the buttons by name.
void MainMenu::initSwitchMenu(std::vector<UnlockRow>& table, bool cheats) {
    backButton = "b1";
    if (cheats) {
        buttonArray.clear();
        for (int r = 0; r < CHEAT_COLUMN; ++r)
            buttonArray.push_back({"d" + num(r), "d" + num(CHEAT_COLUMN + r), "d" + num(std::min(2 * CHEAT_COLUMN + r, 19))});
        buttonArray.push_back({"b1", "b1", "b1"});
    } else {
        buttonArray.clear();
        for (int r = 0; r < HANDICAP_COLUMN; ++r) {
            // Each button fills two of the four cells in a line. Indexes past 9 are held at 9, so
            // the last two lines both have d9 on the right.
            const std::string left = "d" + num(r), right = "d" + num(std::min(HANDICAP_COLUMN + r, 9));
            buttonArray.push_back({left, left, right, right});
        }
        buttonArray.push_back({"b1", "b1", "b1", "b1"});
    }
    clearCheatBox();
    if (cheats)
        newCheatFlag = false;
    else
        newHandicapFlag = false;
    if (auto* t1 = elementAs<pf::TextField>("t1")) t1->setText(countScoreModifier());
    buttonize(clipElement("b1"), [this](pf::Clip&) { transitionTo(previousMenu); }, [this](pf::Clip&) { clearCheatBox(); });

    const int perColumn = cheats ? CHEAT_COLUMN : HANDICAP_COLUMN;
    const float columnStep = cheats ? 255 : 380, left = cheats ? 30 : 60;
    for (int i = 0; i < int(table.size()); ++i) {
        const UnlockDisplay row = Unlockables::get(table[size_t(i)]);
        const float x = left + columnStep * float(i / perColumn), y = ROW_TOP + ROW_STEP * float(i % perColumn);
        auto& tick = addChild(std::make_unique<MenuTick>());
        tick.setPosition(x + MenuTick::SIZE / 2, y + ROW_HEIGHT / 2);
        tick.setTouchable(false);
        setElement("c" + num(i), &tick);
        auto& text = addChild(std::make_unique<InfoText>(NAME_WIDTH, ROW_HEIGHT - 4, 19));
        text.setPosition(x + MenuTick::SIZE + 8, y + 2);
        text.box().setVAlign(pf::VAlign::Center);
        text.box().setText(row.name);
        setElement("s" + num(i), &text);
        // Added after the tick and the name, so it lies above both. It reaches two units past them
        // on either side.
        auto& button = addChild(std::make_unique<RowButton>(NAME_WIDTH + MenuTick::SIZE + 12, ROW_HEIGHT));
        button.setPosition(x - 2, y);
        button.attached<UnlockDisplay>() = row;
        setElement("d" + num(i), &button);
        // A locked row keeps its three elements, so the names in the grid still resolve, but it
        // shows only question marks and leaves the loop before any click action is attached.
        if (!row.unlocked) {
            tick.setVisible(false);
            button.setVisible(false);
            text.gotoAndStop(InfoText::UNREVEALED);
            text.box().setText("???");
            continue;
        }
        // The click action outlives this loop, so it captures its own copy of the id.
        const std::string id = row.id;
        buttonize(
            &button,
            [this, id, cheats](pf::Clip&) {
                if (cheats)
                    toggleCheat(id);
                else
                    toggleHandicap(id);
            },
            [this](pf::Clip& el) { showCheat(el.attached<UnlockDisplay>()); }, nullptr, true);
    }

    selectX = 0;
    // The cursor starts on the last grid line, which holds only Back, so it never begins on a
    // hidden button.
    selectY = int(buttonArray.size()) - 1;
    moveSelector(true);
    updateSwitches(table, cheats);
}

// Only the flag is flipped here; updateSwitches settles the conflicts. Switching a cheat off again
// does not bring back a handicap it had cleared.
void MainMenu::toggleCheat(const std::string& id) {
    if (bool* on = Options::flag(id)) *on = !*on;
    updateCheats();
}

void MainMenu::toggleHandicap(const std::string& id) {
    if (bool* on = Options::flag(id)) *on = !*on;
    updateHandicaps();
}

void MainMenu::updateCheats() { updateSwitches(Unlockables::CHEATS, true); }
void MainMenu::updateHandicaps() { updateSwitches(Unlockables::HANDICAPS, false); }

// The ticks can be drawn before the exclusions are applied, because those clear only flags of the
// opposite table. The multiplier and the save must come after them, or they would still include a
// flag that is about to be cleared. This also runs when the screen opens, so opening it is enough
// to apply its rules.
void MainMenu::updateSwitches(const std::vector<UnlockRow>& table, bool cheats) {
    for (int i = 0; i < int(table.size()); ++i) setTickBox(clipElement("c" + num(i)), isOn(table[size_t(i)].id));
    for (const Exclusion& e : exclusions(cheats)) {
        bool any = false;
        for (const char* id : e.when) any = any || isOn(id);
        if (!any) continue;
        for (const char* id : e.off)
            if (bool* on = Options::flag(id)) *on = false;
    }
    if (auto* t1 = elementAs<pf::TextField>("t1")) t1->setText(countScoreModifier());
    SaveData::saveData();
}

void MainMenu::showCheat(const UnlockDisplay& row) {
    if (!row.unlocked) {
        clearCheatBox();
        return;
    }
    if (pf::Clip* icon = clipElement("b4")) icon->gotoAndStop(row.icon);
    // A row without a score shows as +0%. Only the plus sign is added by hand, as a negative
    // number brings its own minus: 10 gives "+10%" and -5 gives "-5%".
    const int score = row.score.value_or(0);
    if (auto* name = elementAs<InfoText>("b5"))
        name->box().setText(row.name + "   (" + Strings::at(Strings::score()) + (score >= 0 ? ": +" : ": ") + num(score) +
                            "%)");
    if (auto* desc = elementAs<InfoText>("b6")) {
        desc->gotoAndStop(InfoText::TEXT);
        desc->box().setText(row.desc);
    }
}

// Leaves the description on its text frame, so the next showCheat starts from the same state.
void MainMenu::clearCheatBox() {
    if (pf::Clip* icon = clipElement("b4")) icon->gotoAndStop("null");
    if (auto* name = elementAs<InfoText>("b5")) name->box().setText("");
    if (auto* desc = elementAs<InfoText>("b6")) {
        desc->gotoAndStop(InfoText::TEXT);
        desc->box().setText("");
    }
}
