// Moving progress in and out of the device through a file: the transfer screen starts the save store's
// export and import, the load screen asks before a read file replaces the progress, and the loaded
// screen says how it went. A file that is not a save changes nothing.
#include <memory>
#include <string>

#include "core/SaveData.h"
#include "menus/MainMenu.h"
#include "menus/MenuWidgets.h"
#include "menus/NoticeText.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"

namespace {

// A message of the loaded screen: a panel with its words, and room for the reason of a refusal.
class TransferMessage : public pf::Clip {
public:
    TransferMessage(const std::string& words, uint32_t edge) : pf::Clip(1) {
        auto back = std::make_unique<pf::Quad>(640, 200, 0x141A38);
        back->setAlpha(0.92f);
        addChild(std::move(back));
        addChild(std::make_unique<pf::Quad>(640, 5, edge));
        addChild(menuText(words, 600, 100, 26)).setPosition(20, 30);
        detail_ = &addChild(menuText("", 600, 50, 16, 0xA0A8C8));
        detail_->setPosition(20, 140);
        setTouchable(false);
        stop();
    }
    void setDetail(const std::string& text) { detail_->setText(text); }

private:
    pf::TextField* detail_ = nullptr;
};

void layOutTransfer(pf::Clip& m) {
    m.place("t1", menuText("Save transfer", 600, 56, 38, menuart::GOLD), 100, 60);
    m.place("t2", menuText("Write your progress to a file, or load progress from one.", 700, 60, 22), 50, 140);
    m.place("b1", std::make_unique<MenuButton>("Export", 300, 56), 400, 270);
    m.place("b2", std::make_unique<MenuButton>("Import", 300, 56), 400, 350);
    m.place("b3", std::make_unique<MenuButton>("Back", 220, 50), 400, 540);
}

void layOutLoad(pf::Clip& m) {
    m.place("t1", menuText("Load this save? It replaces the progress on this device.", 700, 90, 28), 50, 190);
    m.place("b1", std::make_unique<MenuButton>("Back", 220, 54), 250, 500);
    m.place("b2", std::make_unique<MenuButton>("Load", 220, 54), 550, 500);
}

void layOutLoaded(pf::Clip& m) {
    m.place("s1", std::make_unique<TransferMessage>("Your progress has been loaded.", 0x50C060), 80, 170);
    m.place("s2",
            std::make_unique<TransferMessage>("This file is not a Torvasse 2 save, or it is damaged. Nothing was changed.",
                                              0xE04050),
            80, 170);
    m.place("b1", std::make_unique<MenuButton>("Continue", 220, 54), 400, 500);
}

} // namespace

void MainMenu::layoutTransfer(pf::Clip& m) { layOutTransfer(m); }
void MainMenu::layoutLoad(pf::Clip& m) { layOutLoad(m); }
void MainMenu::layoutLoaded(pf::Clip& m) { layOutLoaded(m); }

void MainMenu::initTransferMenu() {
    backButton = "b3";
    buttonArray = {{"b3"}};
    buttonize(clipElement("b1"), [](pf::Clip&) { SaveData::saveData(true); });
    buttonize(clipElement("b2"), [](pf::Clip&) { SaveData::loadFromFile(); });
    buttonize(clipElement("b3"), [this](pf::Clip&) { transitionTo(OPTIONS, false, true); });
    for (const char* name : {"t1", "t2"}) disableMouse(element(name));
    selectX = 0;
    selectY = 0;
    moveSelector(true);
}

// The store reads the chosen file on its own time: the read only counts while the transfer screen that
// asked for it is still shown, so it never pulls the player out of play or another screen.
void MainMenu::saveFileRead() {
    if (currentFrame() == TRANSFER) {
        transitionTo(LOAD, true, true);
        return;
    }
    SaveData::loadedFile.reset();
}

void MainMenu::initLoadMenu() {
    backButton = "b1";
    buttonArray = {{"b1", "b2"}};
    buttonize(clipElement("b1"), [this](pf::Clip&) { transitionTo(TRANSFER, true); });
    buttonize(clipElement("b2"), [this](pf::Clip&) {
        SaveData::dataLoadSuccess = false;
        SaveData::loadDataFromClipboard();
        transitionTo(LOADED, true, true);
    });
    disableMouse(element("t1"));
    selectX = 0;
    selectY = 0;
    moveSelector(true);
}

void MainMenu::initLoadedMenu() {
    if (pf::DisplayObject* other = element(SaveData::dataLoadSuccess ? "s2" : "s1")) other->setVisible(false);
    // What was wrong with a damaged save helps; for a file of another kind the message says it all.
    if (auto* failure = elementAs<TransferMessage>("s2"); failure && SaveData::importError.rfind("the save is damaged", 0) == 0)
        failure->setDetail(NoticeText::local(SaveData::importError));
    backButton = "b1";
    buttonArray = {{"b1"}};
    buttonize(clipElement("b1"), [this](pf::Clip&) { transitionTo(HUB, false, true); });
    selectX = 0;
    selectY = 0;
    moveSelector(true);
}
