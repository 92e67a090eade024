// The dialogue screen: one line at a time with its speaker's portrait, tips before the early levels.
#include <memory>
#include <string>
#include <utility>

#include "core/Game.h"
#include "core/Level.h"
#include "core/Main.h"
#include "core/Options.h"
#include "menus/LayoutText.h"
#include "menus/MainMenu.h"
#include "menus/MenuWidgets.h"
#include "menus/MyEmotes.h"
#include "menus/MySelector.h"
#include "mobile/VerifyTool.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "text/Dialogue.h"

namespace {

// The controls picture: 1 nothing, 2 pointer, 3 keyboard, 4 controller.
class ControlsPicture : public pf::Clip {
public:
    ControlsPicture() : pf::Clip(4) {
        label_ = &addChild(menuText("", 300, 40, 22, menuart::GOLD));
        setTouchable(false);
    }

protected:
    // A frame outside 1 to 4 falls back to the empty name.
    void onFrameEntered(int frame) override {
        static const char* const names[] = {"", "Mouse: drag to move", "Keys: arrows, Z, X, Shift",
                                            "Pad: stick, A, B, triggers"};
        label_->setText(LayoutText::local(names[frame >= 1 && frame <= 4 ? frame - 1 : 0]));
    }

private:
    pf::TextField* label_ = nullptr;
};

} // namespace

// Prepares the state that initDialogue and nextDialogue read, so all of it is set before the
// transition. When there is nothing to show the completion is dropped uncalled; when the scene
// counts as complete it runs at once and the screen does not change.
void MainMenu::showDialogue(const std::string& scene, std::function<void()> completion, int slot) {
    Dialogue::Request request;
    request.scene = &Dialogue::scene(scene);
    request.slot = slot;
    request.world = Options::startWorld;
    request.level = Options::startLevel;
    request.startWave = Options::startWave;
    Dialogue::Shown shown = Dialogue::buildList(request, dialoguePlaylist);
    if (shown.outcome == Dialogue::Outcome::Nothing) return;
    if (shown.outcome == Dialogue::Outcome::CompleteAtOnce) {
        if (completion) completion();
        return;
    }
    Game::makePlayersVisible();
    if (shown.showControls) showControls = *shown.showControls;
    Main::gameMode = "";
    dialogueCompleteFunction = std::move(completion);
    currentDialogue = std::move(shown.lines);
    dialogueLength = int(currentDialogue.size());
    dialogueIndex = 0;
    dialogueKey_ = scene;
    dialogueOn = true;
    transitionTo(DIALOGUE);
}

void MainMenu::initDialogue() {
    Main::gameMode = Main::MENU;
    if (selectorEnabled && selector) selector->setVisible(true);
    backButton = "b0";
    buttonArray = {{"b0"}};
    if (auto* text = elementAs<pf::TextField>("t0")) text->setText("");
    dialogueIndex = 0;
    // Shows the first line through the same path as a button press, but without fading the
    // controls picture, which is only set up below.
    nextDialogue(false);
    // An empty scene ended at once; its completion may have left this screen already.
    if (currentFrame() != DIALOGUE) return;
    if (pf::Clip* controls = clipElement("b2")) {
        // The picture appears for world 1, levels 1 and 3, or when the scene asked for it, and in
        // both cases only with no level running or one still at wave 2 or earlier.
        const bool early = Options::startWorld == 1 && (Options::startLevel == 1 || Options::startLevel == 3);
        const bool beforePlay = !Level::instance || Level::instance->wave <= 2;
        if ((early || showControls) && beforePlay) {
            // The request serves one showing. It is used up in mobile mode too, where no picture
            // appears.
            showControls = false;
            if (!VerifyTool::MobileMode) {
                const std::string& kind = Options::controls[0];
                controls->gotoAndStop(kind == Options::MOUSE ? 2 : kind == Options::KEYBOARD ? 3 : 4);
            }
        }
    }
    buttonize(clipElement("b0"), [this](pf::Clip&) { nextDialogue(); });
    selectX = 0;
    selectY = 0;
    moveSelector(true);
}

void MainMenu::nextDialogue(bool fade) {
    if (!dialogueOn) return;
    if (fade)
        if (pf::Clip* controls = clipElement("b2"); controls && controls->alpha() >= 1) {
            if (Main::menuJuggler)
                Main::menuJuggler->tween(*controls, 1.5).to("alpha", 0);
            else
                controls->setAlpha(0);
        }
    if (dialogueIndex < dialogueLength) {
        const std::size_t line = std::size_t(dialogueIndex / 2);
        // A language outside the six text columns reads column 0 instead of running past the row.
        const int column = Options::language >= 0 && Options::language < 6 ? Options::language : 0;
        if (auto* text = elementAs<pf::TextField>("t0"))
            text->setText(Dialogue::rowAt(currentDialogue, line)[std::size_t(column)]);
        if (auto* portrait = elementAs<MyEmotes>("r0")) {
            // The skin is set before the frame changes, because a Leaf1_280 inside the portrait
            // reads it from its parent. Portrait numbers count from 0 and frames from 1, hence the
            // added 1.
            portrait->skin = 1;
            portrait->gotoAndStop(Dialogue::portraitAt(currentDialogue, line) + 1);
        }
    } else {
        endDialogue();
    }
    dialogueIndex += 2;
}

void MainMenu::endDialogue() {
    if (!dialogueOn) return;
    // The callback is taken out and the member emptied before the call, so a callback that leads
    // back here cannot run a second time.
    auto completion = std::move(dialogueCompleteFunction);
    dialogueCompleteFunction = nullptr;
    if (completion) completion();
    dialogueOn = false;
}

void MainMenu::layoutDialogue(pf::Clip& m) {
    m.place("r0", std::make_unique<MyEmotes>(), 60, 380);
    m.place("t0", menuText("", 560, 120, 24, menuart::TEXT_COLOUR, pf::HAlign::Left), 240, 400);
    m.place("b0", std::make_unique<MenuButton>(">>", 90, 50), 740, 550);
    m.place("b2", std::make_unique<ControlsPicture>(), 250, 80);
}
