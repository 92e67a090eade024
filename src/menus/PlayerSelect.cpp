/*
 * Builds and runs the two player select screens of the main menu. The layouts place named cells,
 * and the frame scripts then look those names up to wire the buttons, so layout and script must
 * agree on the names. On the single-player screen a press writes the choice into Options for
 * player 0, and picking a character refills the costume and weapon cells through showCustoms. On
 * the multiplayer screen a per-frame check watches Keys::lastInputFrom and seats each new device
 * on the first free panel. Options holds the choices of both screens, and each script resets the
 * player count on entry.
 */
#include "menus/PlayerSelect.h"

#include <algorithm>

#include "core/Keys.h"
#include "core/Main.h"
#include "core/Options.h"
#include "menus/EditorClips.h"
#include "menus/MainMenu.h"
#include "menus/MenuPicture.h"
#include "menus/MenuPictures.h"
#include "menus/MenuWidgets.h"
#include "menus/MySelector.h"
#include "menus/PlayerMenu.h"
#include "mobile/VerifyTool.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/tween/Juggler.h"
#include "platform/tween/Transitions.h"
#include "progression/Unlockables.h"
#include "text/Strings.h"

SelectTextBox::SelectTextBox(float width, float height, float size) : pf::Clip(FRAMES) {
    auto text = menuText("", width, height, size, menuart::TEXT_COLOUR, pf::HAlign::Left);
    text->setName("box");
    box_ = &addChild(std::move(text));
    setTouchable(false);
    stop();
}

namespace {

// The eight characters run from x 14 to 14 + 97 * 7 = 693 in one row, and the ten item cells share
// a second row below.
constexpr float CHAR_X0 = 14, CHAR_STEP = 97, CHAR_Y = 40;
constexpr float ITEM_X0 = 22, ITEM_STEP = 76, ITEM_Y = 170;
const std::string PAD = "gamepad_";

std::string cell(const char* prefix, int n) { return prefix + std::to_string(n); }

// The control cells show their device (icons 100 mouse, 101 keyboard, 102 controller); item icons
// without a look of their own show their number.
MenuPicture::Art controlArt(float size) {
    // Frames 100 to 102 map to device pictures 1 to 3, so 101 gives picture 2, the keyboard. For
    // other frames the null result leaves the picture without special art.
    return [size](int frame) { return frame >= 100 && frame <= 102 ? devicePicture(frame - 99, int(size)) : nullptr; };
}

// Without a juggler nothing would ever raise the alpha again, so the element is then shown at
// once.
void fadeIn(pf::Clip& element) {
    element.setAlpha(0);
    if (!Main::menuJuggler) {
        element.setAlpha(1);
        return;
    }
    pf::Tween& t = Main::menuJuggler->tween(element, 0.5).to("alpha", 1).transition(pf::Transitions::EASE_OUT);
    Main::tweens.push_back(t.handle());
}

// Only hides the bubble, which stays a child of the menu until showCustoms or clearNewBubbles
// takes it away.
void hideBubble(pf::Clip& element) {
    if (pf::Clip* bubble = BaseMenu::widget(element).bubble.get()) bubble->setVisible(false);
}

} // namespace

// Registers a layout and an entry script for both select frames. The scripts find the placed
// children by name, so a renamed cell must be changed in both.
void MainMenu::initPlayerSelectScreens() {
    setFrameLayout(PLAYER_SELECT_2, [](pf::Clip& m) {
        for (int i = 1; i <= 8; ++i)
            m.place(cell("s", i), std::make_unique<MenuPicture>(CHARACTER_CELL, CHARACTER_CELL, MenuPicture::LOCKED_PORTRAIT),
                    CHAR_X0 + CHAR_STEP * float(i - 1), CHAR_Y);
        // The row splits into costumes d1-d4, weapons d5-d7 and controls d8-d10, with 12 extra
        // pixels before d5 and again before d8. d8 therefore lies at 22 + 76 * 7 + 12 + 12 = 578.
        for (int i = 1; i <= 10; ++i)
            m.place(cell("d", i), std::make_unique<MenuPicture>(ITEM_CELL, ITEM_CELL, MenuPicture::LOCKED_ICON, nullptr,
                                                                 controlArt(ITEM_CELL)),
                    ITEM_X0 + ITEM_STEP * float(i - 1) + (i > 4 ? 12.0f : 0) + (i > 7 ? 12.0f : 0), ITEM_Y);
        // Portrait and icon share one spot: the offset of 17 is half of 130 - 96, which centres
        // the smaller one. showSelection shows at most one of them.
        m.place("s11", std::make_unique<MenuPicture>(130, 130, MenuPicture::LOCKED_PORTRAIT), 40, 280);
        m.place("s12", std::make_unique<MenuPicture>(96, 96, MenuPicture::LOCKED_ICON, nullptr, controlArt(96)), 57, 297);
        m.place("s9", std::make_unique<SelectTextBox>(570, 44, 28), 200, 280);
        m.place("s10", std::make_unique<SelectTextBox>(570, 150, 18), 200, 330);
        m.place("b1", std::make_unique<MenuButton>("<", 200, 50, 28), 150, 545);
        m.place("b2", std::make_unique<MenuButton>(Strings::get(Strings::players4()), 240, 50), 640, 545);
        for (int n = 2; n <= 5; ++n) {
            // The markers for character (2), costume (3), weapon (4) and control (5) wait off
            // screen until moveSelectorX puts them on a cell. They take no touches, so the cell
            // under a marker can still be pressed.
            auto box = std::make_unique<MySelector>(75, 75);
            box->setTouchable(false);
            box->setAlpha(n == 2 ? 1.0f : 0.8f);
            m.place("selector" + std::to_string(n), std::move(box), -200, -200);
        }
    });
    addFrameScript(PLAYER_SELECT_2, [this] { initPlayerMenu2(); });
    setFrameLayout(PLAYER_SELECT, [](pf::Clip& m) {
        for (int i = 1; i <= 4; ++i) {
            // A panel's origin is its centre, hence half the height is added to y. Centres 200
            // apart leave 10 pixels between panels 190 wide.
            auto& panel = m.place(cell("r", i), std::make_unique<PlayerMenu>(),
                                  100 + 200 * float(i - 1), 20 + PlayerMenu::HEIGHT / 2);
            panel.enterFirstFrame();
        }
        m.place("b1", std::make_unique<MenuButton>("—", 120, 40), 400, 560);
    });
    addFrameScript(PLAYER_SELECT, [this] { initPlayerMenu(); });
}

// The bubble becomes a child of this menu and not of the target, so x and y are menu coordinates.
// The target's widget remembers it, which is how hideBubble and showCustoms find it later.
void MainMenu::createNewBubble(float x, float y, pf::Clip* target) {
    auto& bubble = addChild(std::make_unique<New>());
    bubble.setPosition(x, y);
    newBubbles.emplace_back(&bubble);
    if (target) widget(*target).bubble = &bubble;
}

// Accepts the result of clipElement directly: a missing cell leaves the marker where it is.
void MainMenu::moveSelectorX(pf::Clip* clip, int n, int size, bool atOrigin) {
    if (clip) moveSelectorX(*clip, n, size, atOrigin);
}

// ---- single player ----

void MainMenu::initPlayerMenu2() {
    backButton = "b1";
    Options::players = 1;
    Options::playerEnabled = {true, false, false, false};
    newPlayerFlag = newCostumeFlag = newWeaponFlag = false;
    // The multiplayer screen may have left its per-frame join check running, and this screen must
    // not seat players.
    removeJoinCheck();
    selector2 = clipElement("selector2");
    selector3 = clipElement("selector3");
    selector4 = clipElement("selector4");
    selector5 = clipElement("selector5");

    for (int i = 1; i <= 8; ++i) {
        auto* c = elementAs<MenuPicture>(cell("s", i));
        if (!c) continue;
        // The handlers below keep this pointer, so it has to point into the table itself and not
        // at a local copy.
        const UnlockRow* row = &Unlockables::PLAYERS[std::size_t(i - 1)];
        const UnlockDisplay d = Unlockables::get(*row);
        c->setCostume(1);
        // Character rows are drawn at icon + 1, while costume, weapon and control rows use icon as
        // the frame directly. showSelection makes the same distinction.
        c->gotoAndStop(d.icon + 1);
        if (pf::DisplayObject* box = c->getChildByName("box")) box->setAlpha(1);
        if (d.unlocked) {
            if (row->unused) createNewBubble(c->x() + 20, c->y() - 25, c);
            buttonize(
                c,
                [this, row](pf::Clip& el) {
                    Options::player[0] = row->pno;
                    moveSelectorX(&el, 2, CHARACTER_CELL);
                    showCustoms(row->pno);
                },
                [this, row](pf::Clip&) { showSelection(row); }, [this](pf::Clip&) { showSelection(); }, true);
        } else {
            c->gotoAndStop(MenuPicture::LOCKED_PORTRAIT);
            // A locked character has no press action, and hovering it empties the information
            // panel. Locked costumes and weapons differ: they still show their name and
            // description.
            buttonize(c, nullptr, [this](pf::Clip&) { showSelection(); }, [this](pf::Clip&) { showSelection(); },
                      true);
        }
    }
    // Passing false keeps the stored costume and weapon; a press on a character resets them
    // instead.
    showCustoms(Options::player[0], false);
    showSelection();

    // Each row has ten columns to line up with the ten item cells, so s2 and s8 appear twice to
    // stretch eight characters. Column 7, for example, runs s7, d8, b2 from top to bottom.
    buttonArray = {{"s1", "s2", "s2", "s3", "s4", "s5", "s6", "s7", "s8", "s8"},
                   {"d1", "d2", "d3", "d4", "d5", "d6", "d7", "d8", "d9", "d10"},
                   {"b1", "b1", "b1", "b1", "b1", "b1", "b1", "b2", "b2", "b2"}};
    moveSelectorX(clipElement(cell("s", Options::player[0] + 1)), 2, CHARACTER_CELL);
    if (VerifyTool::MobileMode) {
        for (const char* name : {"d8", "d9", "d10"})
            if (pf::Clip* c = clipElement(name)) {
                c->setVisible(false);
                c->setTouchable(false);
            }
    } else {
        // The stored control may name one particular pad, so whatever is neither mouse nor
        // keyboard counts as the controller cell d10.
        const std::string& kind = Options::controls[0];
        moveSelectorX(clipElement(kind == Options::MOUSE ? "d8" : kind == Options::KEYBOARD ? "d9" : "d10"), 5);
    }
    // Costumes are stored from 1 and weapons from 0: skin 2 marks d2, while sub 1 marks d6.
    moveSelectorX(clipElement(cell("d", Options::playerSkin[0])), 3);
    moveSelectorX(clipElement(cell("d", 5 + Options::playerSub[0])), 4);

    // Both exits clear the bubbles first, because these were added by addChild and not placed by
    // the layout.
    buttonize(clipElement("b1"), [this](pf::Clip&) {
        clearNewBubbles();
        transitionTo(HUB);
    });
    buttonize(clipElement("b2"), [this](pf::Clip&) {
        clearNewBubbles();
        transitionTo(PLAYER_SELECT);
    });
    // Row 2, column 0 puts the cursor on b1 when the screen opens.
    selectX = 0;
    selectY = 2;
    moveSelector(true);
}

// Refills the item cells for one character. It runs on entry and again on every character press,
// so it must first undo what the previous character left on the cells.
void MainMenu::showCustoms(int pno, bool reset) {
    pno = std::clamp(pno, 0, 7);
    UnlockRow& character = Unlockables::PLAYERS[std::size_t(pno)];
    // Showing a character's items counts as having seen the character, so its NEW mark goes for
    // good, also for the one preselected on entry.
    character.unused = false;
    if (pf::Clip* c = clipElement(cell("s", pno + 1))) hideBubble(*c);
    // These bubbles belong to the former character's items. The parent test skips a bubble that is
    // no longer a child of this menu, since removeChild is meant for children only.
    for (int i = 1; i <= 7; ++i)
        if (pf::Clip* d = clipElement(cell("d", i)))
            if (pf::Clip* bubble = widget(*d).bubble.get(); bubble && bubble->parent() == this) removeChild(*bubble);
    if (reset) {
        moveSelectorX(clipElement("d1"), 3);
        moveSelectorX(clipElement("d5"), 4);
        Options::playerSkin[0] = 1;
        Options::playerSub[0] = 0;
        // Stops at d7: the control cells do not depend on the character and so do not fade.
        for (int i = 1; i <= 7; ++i)
            if (pf::Clip* d = clipElement(cell("d", i))) fadeIn(*d);
    }
    // The old handlers hold rows of the previous character and would otherwise still write and
    // display its choices.
    for (int i = 1; i <= 10; ++i) unbuttonize(clipElement(cell("d", i)));

    // Costumes d1-d4 and weapons d5-d7: a bought row not yet picked wears a NEW bubble.
    auto fill = [this](pf::Clip* c, UnlockRow* row, int highlight, std::function<void()> pick) {
        if (!c || !row) return;
        const UnlockDisplay d = Unlockables::get(*row);
        c->gotoAndStop(d.icon);
        auto hover = [this, row](pf::Clip&) { showSelection(row); };
        auto out = [this](pf::Clip&) { showSelection(); };
        if (!d.unlocked) {
            // Replaces the item's own icon set just above, so a locked item keeps its look hidden
            // while hovering still names it.
            c->gotoAndStop(MenuPicture::LOCKED_ICON);
            buttonize(c, nullptr, hover, out, true);
            return;
        }
        if (row->unused) createNewBubble(c->x() + 10, c->y() - 25, c);
        buttonize(
            c,
            [this, row, highlight, pick](pf::Clip& el) {
                // The choice goes into Options first, then the marker follows and the NEW mark is
                // cleared on both the cell and the row.
                pick();
                moveSelectorX(&el, highlight);
                hideBubble(el);
                row->unused = false;
            },
            hover, out, true);
    };
    const auto costumes = Unlockables::getCostumes(character);
    for (int i = 0; i < 4 && i < int(costumes.size()); ++i)
        fill(clipElement(cell("d", i + 1)), costumes[std::size_t(i)], 3, [i] { Options::playerSkin[0] = i + 1; });
    const auto weapons = Unlockables::getWeapons(character);
    for (int i = 0; i < 3 && i < int(weapons.size()); ++i)
        fill(clipElement(cell("d", i + 5)), weapons[std::size_t(i)], 4, [i] { Options::playerSub[0] = i; });
    // Control rows are not checked for being unlocked; all are offered.
    for (int i = 0; i < 3 && i < int(Unlockables::CONTROLS.size()); ++i) {
        pf::Clip* c = clipElement(cell("d", i + 8));
        if (!c) continue;
        const UnlockRow* row = &Unlockables::CONTROLS[std::size_t(i)];
        c->gotoAndStop(row->icon);
        buttonize(
            c,
            [this, row](pf::Clip& el) {
                Options::controls[0] = row->controls;
                moveSelectorX(&el, 5);
                checkController();
            },
            [this, row](pf::Clip&) { showSelection(row); }, [this](pf::Clip&) { showSelection(); }, true);
    }
}

// Narrows a general controller choice to the pad that was last used. If the last input was
// "gamepad_2", that name is stored; if the cell was clicked with the mouse, the row's own value
// stays. Text must follow the prefix, so a bare "gamepad_" is not accepted.
void MainMenu::checkController() {
    if (Options::players != 1) return;
    const std::string& kind = Options::controls[0];
    if (kind == Options::MOUSE || kind == Options::KEYBOARD) return;
    if (Keys::lastInputFrom.rfind(PAD, 0) == 0 && Keys::lastInputFrom.size() > PAD.size())
        Options::controls[0] = Keys::lastInputFrom;
}

// Empties the whole panel before filling it, so a null row serves as the way to clear it when the
// cursor leaves a cell.
void MainMenu::showSelection(const UnlockRow* row) {
    auto* portrait = clipElement("s11");
    auto* icon = clipElement("s12");
    auto* name = elementAs<SelectTextBox>("s9");
    auto* desc = elementAs<SelectTextBox>("s10");
    if (portrait) portrait->setVisible(false);
    if (icon) icon->setVisible(false);
    if (name) name->box().setText("");
    if (desc) desc->box().setText("");
    if (!row) return;
    // Character rows are the ones with alternative portraits.
    if (row->iconalt != 0) {
        if (portrait) {
            portrait->setVisible(true);
            portrait->gotoAndStop(row->icon + 1);
            if (pf::DisplayObject* box = portrait->getChildByName("box")) box->setAlpha(1);
        }
    } else if (icon) {
        icon->setVisible(true);
        icon->gotoAndStop(row->icon);
    }
    if (desc) desc->gotoAndStop(6);
    if (name) name->box().setText(Strings::get(row->id));
    if (desc) desc->box().setText(Strings::get(Strings::descKey(row->id)));
}

// ---- multiplayer ----

void MainMenu::initPlayerMenu() {
    // Nobody is seated on entry, not even player 1; addPlayer counts players up as devices join.
    Options::players = 0;
    Options::playerEnabled = {false, false, false, false};
    newPlayerFlag = newCostumeFlag = newWeaponFlag = false;
    Options::playerSkin = {1, 1, 1, 1};
    Options::playerSub = {0, 0, 0, 0};
    backButton = "b1";
    buttonize(clipElement("b1"), [](pf::Clip&) {});
    // The handler is registered only once. A second one would run down joinDelay twice as fast.
    if (!joinHandler_) joinHandler_ = addEnterFrame([this] { checkInput(); });
    buttonArray = {{"b1"}};
    selectX = 0;
    selectY = 0;
    moveSelector(true);
}

// Zero stands for no handler, so calling this repeatedly does no harm.
void MainMenu::removeJoinCheck() {
    if (joinHandler_) removeEnterFrame(joinHandler_);
    joinHandler_ = 0;
}

// Input arriving during the delay is thrown away, not saved up. With joinDelay at 60, the next 59
// frames discard input and the 60th accepts it.
void MainMenu::checkInput() {
    --joinDelay;
    if (joinDelay > 0) {
        Keys::lastInputFrom = "";
        return;
    }
    if (!Keys::lastInputFrom.empty()) addPlayer();
    // Clearing makes one press count once. It must come after addPlayer, which reads this very
    // string by reference.
    Keys::lastInputFrom = "";
}

void MainMenu::addPlayer() {
    const std::string& input = Keys::lastInputFrom;
    // A device that already sits on a panel drives that panel, so its further presses must not
    // take a second seat.
    for (int i = 1; i <= 4; ++i)
        if (auto* panel = elementAs<PlayerMenu>(cell("r", i)); panel && panel->control == input) return;
    // Takes the lowest free seat, so a gap is filled before later ones: with seats 1 and 3 taken,
    // the index found is 1 and panel r2 gets the player. With four seated the input is ignored.
    const auto free = std::find(Options::playerEnabled.begin(), Options::playerEnabled.end(), false);
    if (free == Options::playerEnabled.end()) return;
    const int slot = int(free - Options::playerEnabled.begin());
    // Without the slot's panel there is nobody to seat (the screen is gone): count no player.
    auto* panel = elementAs<PlayerMenu>(cell("r", slot + 1));
    if (!panel) return;
    ++Options::players;
    *free = true;
    panel->addPlayer(slot + 1, input);
    Main::playSound(SOUND_JOIN);
}
