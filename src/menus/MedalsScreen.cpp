// The medals screen: the player's totals and the 75 medals as a grid, with a detail panel that reads
// the same for locked medals, so every condition and prize can be looked up before it is earned. Also
// the credits screen.
#include <memory>
#include <string>

#include "core/Main.h"
#include "core/Options.h"
#include "core/SaveData.h"
#include "menus/MainMenu.h"
#include "menus/MenuWidgets.h"
#include "menus/MedalBadge.h"
#include "mobile/VerifyTool.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "progression/Achievements.h"
#include "progression/MedalClips.h"
#include "progression/Links.h"
#include "text/ChineseText.h"
#include "text/Strings.h"

namespace {

constexpr int MEDAL_COLUMNS = 15;
// The step leaves a gap of 2 between icons. The last column starts at 10 + 14 * 52 = 738 and ends
// at 788; the fifth row starts at 288 and ends at 338, just above the detail panel at 352.
constexpr float ICON_X = 10, ICON_Y = 80, ICON_STEP = 52, ICON_SIZE = 50;

// The detail panel: title, description and prize, with the two badges.
class MedalPanel : public pf::Clip {
public:
    // The names given here belong to the panel's own elements, which showMedal looks up on the
    // panel. They are separate from the screen's "t1", "d1" and "d2", which are a total and two
    // medal icons.
    MedalPanel() : pf::Clip(1) {
        auto back = std::make_unique<pf::Quad>(780, 150, 0x141A38);
        back->setAlpha(0.9f);
        addChild(std::move(back));
        addChild(std::make_unique<pf::Quad>(780, 3, menuart::GOLD));
        place("t1", menuText("", 560, 36, 26, menuart::GOLD, pf::HAlign::Left), 14, 10);
        place("t2", menuText("", 740, 64, 18, menuart::TEXT_COLOUR, pf::HAlign::Left), 14, 50);
        place("t3", menuText("", 180, 36, 24, menuart::GOLD, pf::HAlign::Right), 586, 10);
        place("d1", std::make_unique<MedalBadge>(MedalBadge::Kind::Difficulty), 14, 114);
        place("d2", std::make_unique<MedalBadge>(MedalBadge::Kind::Cheats), 174, 114);
        setTouchable(false);
        stop();
    }
};

void layOutMedals(pf::Clip& m) {
    m.place("t0", menuText("", 250, 30, 20, menuart::TEXT_COLOUR, pf::HAlign::Left), 10, 38);
    m.place("t1", menuText("", 250, 30, 20, menuart::TEXT_COLOUR, pf::HAlign::Center), 275, 38);
    m.place("t2", menuText("", 250, 30, 20, menuart::TEXT_COLOUR, pf::HAlign::Right), 540, 38);
    m.place("h0", menuText("Play time", 250, 24, 15, 0xA0A8C8, pf::HAlign::Left), 10, 14);
    m.place("h1", menuText("Foes defeated", 250, 24, 15, 0xA0A8C8, pf::HAlign::Center), 275, 14);
    m.place("h2", menuText("Best scores in all", 250, 24, 15, 0xA0A8C8, pf::HAlign::Right), 540, 14);
    m.place("s1", std::make_unique<MedalPanel>(), 10, 352);
    m.place("b1", std::make_unique<MenuButton>("Back", 220, 50), 270, 550);
    m.place("b2", std::make_unique<MenuButton>("Leaderboards", 220, 50), 530, 550);
}

void layOutCredits(pf::Clip& m) {
    m.place("t1", menuText("Torvasse 2", 700, 70, 54, menuart::GOLD), 50, 40);
    m.place("t2", menuText("Made by the Torvasse 2 team: design, code, art and music.", 700, 40, 22), 50, 140);
    m.place("t3", menuText("Thank you for playing!", 700, 40, 22), 50, 190);
    const char* links[] = {"More games", "Maker's page", "Maker's news", "Composer's page", "Soundtrack"};
    // The links take the names "b2" to "b6" because "b1" is Back. Their order must stay that of
    // the pages in initCreditsMenu, which pairs label and page by number alone.
    for (int i = 0; i < 5; ++i)
        m.place("b" + std::to_string(i + 2), std::make_unique<MenuButton>(links[i], 240, 44, 20), 400, 270 + 52 * float(i));
    m.place("b1", std::make_unique<MenuButton>("Back", 220, 50), 400, 550);
}

} // namespace

void MainMenu::layoutMedals(pf::Clip& m) { layOutMedals(m); }
void MainMenu::layoutCredits(pf::Clip& m) { layOutCredits(m); }

// Pads to two digits and leaves longer numbers alone: 7 gives "07", 12 gives "12". It expects zero
// or more, which the clamped seconds in initMedalsMenu guarantee.
std::string MainMenu::leadingZero(long long n) { return (n < 10 ? "0" : "") + std::to_string(n); }

void MainMenu::initMedalsMenu() {
    hideMedal();
    backButton = "b1";
    buttonArray.clear();
    // The cursor grid names the icons before they exist; the loop below registers them under the
    // same names. Row 2, column 3 is "d34" (2 * 15 + 3 + 1).
    for (int row = 0; row < 5; ++row) {
        std::vector<std::string> cells;
        for (int col = 0; col < MEDAL_COLUMNS; ++col) cells.push_back("d" + std::to_string(row * MEDAL_COLUMNS + col + 1));
        buttonArray.push_back(std::move(cells));
    }
    // The button row is as wide as the medal rows, so every column has a button beneath it: the
    // first ten cells lead to Back, the last five to Leaderboards.
    std::vector<std::string> last(10, "b1");
    last.resize(MEDAL_COLUMNS, "b2");
    buttonArray.push_back(std::move(last));

    // A negative total counts as zero, so no part of the clock can come out negative.
    const long long seconds = SaveData::totalTime > 0 ? static_cast<long long>(SaveData::totalTime) : 0;
    // Hours are neither padded nor wrapped at a day: 3725 seconds read "1:02:05", and 100 hours
    // read "100:00:00".
    if (auto* t0 = elementAs<pf::TextField>("t0"))
        t0->setText(std::to_string(seconds / 3600) + ":" + leadingZero(seconds / 60 % 60) + ":" + leadingZero(seconds % 60));
    if (auto* t1 = elementAs<pf::TextField>("t1")) t1->setText(Main::numberFormatter.format(Achievements::totalKills));
    if (auto* t2 = elementAs<pf::TextField>("t2"))
        t2->setText(Main::numberFormatter.format(Achievements::countTotalHiScore()));

    // The place in the table decides both the cell and the name, so the table's order is the order
    // on screen. The cursor grid above and hideMedals both count on names up to "d75".
    for (size_t i = 0; i < Achievements::MEDALS.size(); ++i) {
        const Medal& medal = Achievements::MEDALS[i];
        auto& icon = addChild(std::make_unique<MyMedals>(&medal));
        // Drawn larger than its cell; the screen shows it at its cell's size.
        icon.setScale(ICON_SIZE / MyMedals::SIZE);
        icon.setTouchable(true);
        // The remainder gives the column and the quotient the row: index 17 is column 2 of row 1,
        // at x 114 and y 132.
        icon.setPosition(ICON_X + ICON_STEP * float(i % MEDAL_COLUMNS), ICON_Y + ICON_STEP * float(i / MEDAL_COLUMNS));
        icon.gotoAndStop(medal.unlocked ? medal.icon : MyMedals::LOCKED);
        setElement("d" + std::to_string(i + 1), &icon);
        // The handlers outlive this loop, so they keep a pointer to the table's entry; the table
        // must not move its entries while the icons are up.
        const Medal* shown = &medal;
        buttonize(
            &icon, [shown](pf::Clip&) { Achievements::resendMedalOnBrixel(*shown); },
            [this, shown](pf::Clip&) { showMedal(*shown); }, [this](pf::Clip&) { hideMedal(); }, true);
    }
    Achievements::resendMedals();

    // Reaching Back also hides the panel, so no medal's details stay up once the selection has
    // left the grid.
    buttonize(clipElement("b1"), [this](pf::Clip&) { transitionTo(previousMenu); }, [this](pf::Clip&) { hideMedal(); });
    if (!VerifyTool::MobileMode)
        buttonize(clipElement("b2"), [this](pf::Clip&) { transitionTo(LEADERBOARDS, true); });
    for (const char* name : {"t0", "t1", "t2", "h0", "h1", "h2", "s1"}) disableMouse(element(name));

    selectX = 0;
    // Row 5 is the button row, so the cursor starts on Back and not on a medal. The grid and the
    // buttons have to be set up before the selector moves.
    selectY = 5;
    moveSelector(true);
}

// Fills the one shared panel, overwriting whatever medal it showed before. The medal's id is the
// text key of its title, and the description's key is derived from it.
void MainMenu::showMedal(const Medal& medal) {
    auto* panel = clipElement("s1");
    if (!panel) return;
    panel->setVisible(true);
    if (auto* t1 = panel->elementAs<pf::TextField>("t1")) t1->setText(Strings::get(medal.id));
    if (auto* t2 = panel->elementAs<pf::TextField>("t2")) t2->setText(Strings::get(Strings::descKey(medal.id)));
    if (auto* t3 = panel->elementAs<pf::TextField>("t3"))
        t3->setText(std::string(ChineseText::currency) + Main::numberFormatter.format(medal.prize));
    if (auto* d1 = panel->elementAs<pf::Clip>("d1")) {
        // Frame 1, any difficulty, is the default; only the two named difficulties replace it, so
        // any other value reads as no demand.
        d1->gotoAndStop(1);
        if (medal.difficulty == Options::HARD) d1->gotoAndStop(2);
        if (medal.difficulty == Options::HELL) d1->gotoAndStop(3);
    }
    if (auto* d2 = panel->elementAs<pf::Clip>("d2")) d2->gotoAndStop(medal.cheats ? 1 : 2);
}

void MainMenu::hideMedal() {
    if (pf::DisplayObject* panel = element("s1")) panel->setVisible(false);
}

// Takes down what initMedalsMenu added by hand. Names without an icon are skipped, so a second
// call does no harm.
void MainMenu::hideMedals() {
    hideMedal();
    for (int i = 1; i <= 75; ++i) {
        const std::string name = "d" + std::to_string(i);
        pf::DisplayObject* icon = element(name);
        if (!icon) continue;
        // The name is released before the icon goes, so a later lookup cannot return an icon that
        // has left the screen. The parent test keeps removeChild to icons that are still direct
        // children of this menu.
        setElement(name, nullptr);
        if (icon->parent() == this) removeChild(*icon);
    }
}

void MainMenu::initCreditsMenu() {
    backButton = "b1";
    // Only Back is on the cursor grid; the link buttons are not among its cells.
    buttonArray = {{"b1"}};
    const std::string* pages[] = {&Links::vespinGames, &Links::brodinTwitter, &Links::brodinFacebook,
                                  &Links::quorlFacebook, &Links::quorlSoundtrack};
    for (int i = 0; i < 5; ++i) {
        pf::Clip* link = clipElement("b" + std::to_string(i + 2));
        if (!link) continue;
        // Mobile mode hides the links and gives them no action, which leaves Back as the only
        // button.
        if (VerifyTool::MobileMode) {
            link->setVisible(false);
            continue;
        }
        // The handler copies this pointer because the pages array is gone when initCreditsMenu
        // returns; the strings it points to belong to Links.
        const std::string* page = pages[i];
        buttonize(link, [page](pf::Clip&) { Links::openLink(*page); });
    }
    buttonize(clipElement("b1"), [this](pf::Clip&) { transitionTo(previousMenu); });
    for (const char* name : {"t1", "t2", "t3"}) disableMouse(element(name));
    selectX = 0;
    selectY = 0;
    moveSelector(true);
}
