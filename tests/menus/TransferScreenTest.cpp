// Progress moves out to a file and back; a file that is not a save is refused with a message and
// changes nothing; a read that completes away from the transfer screen is dropped.
#include <fstream>

#include "TempDir.h"
#include "menus/NoticePanel.h"
#include "menus/ScreenFixture.h"
#include "platform/crypto/Crypto.h"
#include "platform/input/Input.h"
#include "platform/storage/FileDialog.h"
#include "platform/storage/Files.h"
#include "platform/system/Notices.h"
#include "support/StandInDialog.h"

namespace {

// Runs without the desktop's dialog, so an export is written to the temporary documents folder and
// an import reads from there within the press itself. Tests that need a dialog set one up
// themselves.
class TransferScreen : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        pf::FileDialog::setUseZenity(false);
        pf::FileDialog::setDocumentsDir(docs.path);
        SaveData::init();
    }
    void TearDown() override {
        // The dialog's settings are shared by the whole program, so they are put back for the
        // tests that follow.
        pf::FileDialog::setDocumentsDir({});
        pf::FileDialog::setUseZenity(true);
        Achievements::reset();
        ScreenFixture::TearDown();
    }
    std::filesystem::path file() const { return docs.path / SaveData::DEFAULT_FILE_NAME; }
    void writeFile(const std::string& text) { ASSERT_TRUE(pf::writeFileAtomically(file(), text)); }
    // Screens are frames of the menu clip, so the frame number says which one is shown.
    int screen() const { return menu->currentFrame(); }
    bool shown(const std::string& name) { return el(name).visible(); }
    // The second handleInputs lets the menu see the key released, so that the next call counts as
    // a new press.
    void key(const std::string& action) {
        InputActions::press(action);
        menu->handleInputs();
        InputActions::release(action);
        menu->handleInputs();
    }
    // The progress the tests carry over: money, a record, a medal, a setting.
    static void makeProgress() {
        // These values are checked one by one after an import, so they must differ from those a
        // test sets in between.
        SaveData::money = 4321;
        LevelData& record = SaveData::getLevelData(3, 4);
        record.complete = true;
        record.rankNormal = 7;
        record.highscores[0] = 98765;
        Achievements::medal("star").unlocked = true;
        Options::selectedBorder = 9;
    }
    TempDir docs;
};

} // namespace

TEST_F(TransferScreen, ExportThenImportOnAFreshDeviceRestoresTheProgress) {
    makeProgress();
    go(BaseMenu::OPTIONS);
    press("d25");
    ASSERT_EQ(screen(), BaseMenu::TRANSFER);
    press("b1");
    ASSERT_TRUE(std::filesystem::exists(file()));

    // A fresh device: nothing of that progress.
    SaveData::init();
    // Money, medals and border are set away from the exported values, so only the import can bring
    // them back.
    SaveData::money = 0;
    Achievements::reset();
    Options::selectedBorder = 1;

    // The same name means a different button on each screen: here b2 reads the file and opens the
    // load screen, and there b2 applies it.
    press("b2");
    ASSERT_EQ(screen(), BaseMenu::LOAD);
    EXPECT_EQ(SaveData::money, 0) << "nothing is applied before the player confirms";
    press("b2");
    ASSERT_EQ(screen(), BaseMenu::LOADED);
    EXPECT_TRUE(SaveData::dataLoadSuccess);
    // Of the two messages on this screen, s1 tells of success and s2 of failure.
    EXPECT_TRUE(shown("s1"));
    EXPECT_FALSE(shown("s2"));
    EXPECT_EQ(SaveData::money, 4321);
    EXPECT_TRUE(SaveData::getLevelData(3, 4).complete);
    EXPECT_EQ(SaveData::getLevelData(3, 4).rankNormal, 7);
    EXPECT_EQ(SaveData::getLevelData(3, 4).highscores[0], 98765);
    EXPECT_TRUE(Achievements::medal("star").unlocked);
    EXPECT_EQ(Options::selectedBorder, 9);
    press("b1");
    EXPECT_EQ(screen(), BaseMenu::HUB);
}

TEST_F(TransferScreen, AFileOfAnotherKindIsRefusedWithAMessageAndLosesNothing) {
    // Decodes and parses well, but lacks the handicaps, so it isn't accepted as a save.
    const std::string noHandicaps = pf::base64Encode(R"({"money": 5, "cheats": []})");
    // A complete save in which only the type of one field is wrong: text where money should be a
    // number.
    const std::string damaged = [] {
        nlohmann::json tree = SaveData::buildSaveTree(true);
        tree["money"] = "lots";
        return pf::base64Encode(tree.dump());
    }();
    // Each case fails at a different point: plain text, encoded text that isn't JSON, JSON that
    // isn't an object, a missing field, a field of the wrong type, and an empty file.
    const std::string cases[] = {"just some notes\n", pf::base64Encode("not json at all"), pf::base64Encode("[1, 2, 3]"),
                                 noHandicaps, damaged, ""};
    for (const std::string& content : cases) {
        // Set again for each case, so a change let through by one file can't be carried into the
        // checks of the next.
        makeProgress();
        writeFile(content);
        go(BaseMenu::TRANSFER);
        press("b2");
        // The load screen opens for any file that could be read; its content is judged only on
        // confirming.
        ASSERT_EQ(screen(), BaseMenu::LOAD) << content;
        press("b2");
        ASSERT_EQ(screen(), BaseMenu::LOADED) << content;
        EXPECT_FALSE(SaveData::dataLoadSuccess) << content;
        EXPECT_FALSE(shown("s1")) << content;
        EXPECT_TRUE(shown("s2")) << content;
        EXPECT_FALSE(SaveData::importError.empty()) << content;
        EXPECT_EQ(SaveData::money, 4321) << content;
        EXPECT_TRUE(SaveData::getLevelData(3, 4).complete) << content;
        EXPECT_TRUE(Achievements::medal("star").unlocked) << content;
        EXPECT_EQ(Options::selectedBorder, 9) << content;
        press("b1");
        EXPECT_EQ(screen(), BaseMenu::HUB) << content;
    }
}

// What was wrong with a damaged save reads in the chosen language, with the field's name as saved.
TEST_F(TransferScreen, TheReasonForARefusedSaveIsInTheChosenLanguage) {
    nlohmann::json tree = SaveData::buildSaveTree(true);
    tree["money"] = "lots";
    const std::string damaged = pf::base64Encode(tree.dump());
    // Only the start of each message is given. The French one stops before the field's name, so
    // its quoting isn't checked there.
    struct Case {
        int language;
        const char* starts;
    } const cases[] = {{0, "存档已损坏：“money”"}, {1, "the save is damaged: \"money\""},
                       {4, "der Spielstand ist beschädigt: \"money\""}, {5, "la sauvegarde est endommagée : "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Options::language = c.language;
        writeFile(damaged);
        go(BaseMenu::TRANSFER);
        press("b2");
        press("b2");
        ASSERT_EQ(screen(), BaseMenu::LOADED);
        auto* message = menu->elementAs<pf::Sprite>("s2");
        ASSERT_NE(message, nullptr);
        // The reason is the last child of the failure message, so anything added after it would
        // break this lookup.
        auto* detail = dynamic_cast<pf::TextField*>(message->getChildAt(message->numChildren() - 1));
        ASSERT_NE(detail, nullptr);
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // that the text begins with the expected words.
        EXPECT_EQ(detail->text().rfind(c.starts, 0), 0u) << detail->text();
    }
}

TEST_F(TransferScreen, KeysReachOnlyBackAndCancelStepsBackThroughTheScreens) {
    go(BaseMenu::TRANSFER);
    // The grid has a single cell, so a step in any of the four directions must leave the cursor on
    // b3.
    EXPECT_EQ(menu->buttonArray, (std::vector<std::vector<std::string>>{{"b3"}}));
    EXPECT_EQ(menu->backButton, "b3");
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        menu->stepCursor(dx, dy);
        EXPECT_EQ(menu->cellName(menu->selectX, menu->selectY), "b3");
    }
    key("cancel");
    EXPECT_EQ(screen(), BaseMenu::OPTIONS);

    // Any text will do, because the load screen is reached before the content is examined.
    writeFile("anything");
    go(BaseMenu::TRANSFER);
    press("b2");
    ASSERT_EQ(screen(), BaseMenu::LOAD);
    EXPECT_EQ(menu->buttonArray, (std::vector<std::vector<std::string>>{{"b1", "b2"}}));
    EXPECT_EQ(menu->cellName(menu->selectX, menu->selectY), "b1");
    key("cancel");
    EXPECT_EQ(screen(), BaseMenu::TRANSFER);
    press("b2");
    // The first b2 reads the file and this one confirms it. The import fails, but the result
    // screen still opens, and cancel there leads to the hub instead of back to the load screen.
    press("b2");
    ASSERT_EQ(screen(), BaseMenu::LOADED);
    key("cancel");
    EXPECT_EQ(screen(), BaseMenu::HUB);
}

TEST_F(TransferScreen, ACancelledOrEmptyDialogStaysOnTransfer) {
    go(BaseMenu::TRANSFER);
    press("b2"); // no file where the dialog looks
    EXPECT_EQ(screen(), BaseMenu::TRANSFER);
    EXPECT_FALSE(SaveData::loadedFile);
}

TEST_F(TransferScreen, AReadCompletingAwayFromTransferChangesNothing) {
    for (int elsewhere : {BaseMenu::HUB, BaseMenu::OPTIONS, BaseMenu::GAMEPLAY, BaseMenu::LOADED}) {
        go(elsewhere);
        // The length of the log also catches a switch away and back again, which the final screen
        // alone wouldn't show.
        const size_t switches = menu->screenLog.size();
        // Does by hand what a finished read does: the text is stored first, then the callback
        // runs.
        SaveData::loadedFile = "late text";
        ASSERT_TRUE(SaveData::onFileLoaded);
        SaveData::onFileLoaded();
        EXPECT_EQ(screen(), elsewhere);
        EXPECT_EQ(menu->screenLog.size(), switches);
        EXPECT_FALSE(SaveData::loadedFile) << "a late read is dropped, not kept for a later import";
    }
    // The same steps on the transfer screen are accepted: the load screen opens and the text is
    // kept for the confirmation.
    go(BaseMenu::TRANSFER);
    SaveData::loadedFile = "text";
    SaveData::onFileLoaded();
    EXPECT_EQ(screen(), BaseMenu::LOAD);
    EXPECT_TRUE(SaveData::loadedFile);
}

// With no dialog to ask, the window says where the export went and where the import looks, in the chosen
// language; a second export never replaces the first.
TEST_F(TransferScreen, WithoutADialogTheWindowSaysWhereTheFileWentAndWhereItIsLookedFor) {
    // Notices are shared by the whole program, so any left by an earlier test are dropped first.
    pf::Notices::reset();
    NoticePanel panel(1080, 600);
    Options::language = 4;
    // Collects the messages in the order shown and leaves the panel closed. One update is enough
    // for several, as closing one message brings up the next.
    auto told = [&] {
        panel.update();
        std::vector<std::string> shown;
        while (NoticePanel::showing()) {
            shown.push_back(panel.text().text());
            panel.close();
        }
        return shown;
    };
    const std::string folder = docs.path.string();
    go(BaseMenu::TRANSFER);
    press("b2");
    EXPECT_EQ(told(), std::vector<std::string>{"Keine Datei zum Laden: Lege Torvasse2Data.meow in " + folder});
    press("b1");
    // The first file is still there, so this export takes the next free name, with (2) added.
    press("b1");
    EXPECT_EQ(told(), (std::vector<std::string>{"Gespeichert als " + folder + "/Torvasse2Data.meow",
                                                 "Gespeichert als " + folder + "/Torvasse2Data (2).meow"}));
    // The import looks for the plain name, so it reads the first export and not the numbered one.
    press("b2");
    EXPECT_EQ(told(), std::vector<std::string>{folder + "/Torvasse2Data.meow wird geladen"});
    EXPECT_EQ(screen(), BaseMenu::LOAD);
    // A folder that cannot take the file says so too.
    go(BaseMenu::TRANSFER);
    // This folder is never created, so the write fails and the message names the full path that
    // was tried.
    pf::FileDialog::setDocumentsDir(docs.path / "missing");
    press("b1");
    EXPECT_EQ(told(), std::vector<std::string>{"Der Spielstand konnte nicht nach " + folder +
                                                "/missing/Torvasse2Data.meow geschrieben werden."});
    EXPECT_TRUE(pf::Notices::pending().empty());
}

// Through the desktop's dialog the transfer screen waits while the player chooses: the frames go on, what
// is pressed in the window meanwhile reaches nothing, and the file chosen is confirmed in the chosen language.
TEST_F(TransferScreen, ThroughTheDialogTheScreenWaitsAndTheWindowConfirmsTheFile) {
    StandInDialog dialog(docs.path / "dialog");
    pf::Notices::reset();
    NoticePanel panel(1080, 600);
    Options::language = 4;
    const auto chosen = docs.path / "mine.meow";
    // Sends a real key event through the input layer instead of pressing the action, so the test
    // covers whatever stands between the keyboard and the screen.
    auto escape = [](bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = SDLK_ESCAPE;
        pf::Input::handleEvent(e);
    };
    // As the game's frame runs them: the dialog's answer, the notices, then the screen's keys.
    auto frame = [&] {
        pf::FileDialog::poll();
        panel.update();
        menu->handleInputs();
    };
    go(BaseMenu::TRANSFER);
    for (int i = 0; i < 30; ++i) frame();

    // The order matters: the export creates the file that the import then reads.
    for (bool exporting : {true, false}) {
        SCOPED_TRACE(exporting ? "export" : "import");
        // The answer is prepared here but held until letAnswer, which keeps the dialog open for
        // the frames between.
        dialog.answer(chosen.string(), 0, true);
        press(exporting ? "b1" : "b2");
        ASSERT_TRUE(pf::FileDialog::isOpen());
        ASSERT_TRUE(dialog.started());
        // Escape would step the transfer screen back to the options. The ten frames after its
        // release give a late reaction time to appear.
        escape(true);
        frame();
        escape(false);
        for (int i = 0; i < 10; ++i) frame();
        EXPECT_EQ(screen(), BaseMenu::TRANSFER) << "Escape reached the screen beneath the dialog";
        EXPECT_FALSE(NoticePanel::showing());
        dialog.letAnswer();
        // Frames keep running while this waits, because the answer is picked up by the poll inside
        // frame.
        ASSERT_TRUE(StandInDialog::awaitClose(frame));
        ASSERT_TRUE(NoticePanel::showing());
        if (exporting) {
            EXPECT_EQ(panel.text().text(), "Gespeichert als " + chosen.string());
            EXPECT_TRUE(std::filesystem::exists(chosen));
            EXPECT_EQ(screen(), BaseMenu::TRANSFER);
        } else {
            EXPECT_EQ(panel.text().text(), chosen.string() + " wird geladen");
            EXPECT_EQ(screen(), BaseMenu::LOAD);
        }
        panel.close();
        // Exactly one message came from the choice; nothing else is queued behind it.
        EXPECT_EQ(pf::Notices::pending(), std::vector<std::string>{});
    }
    // With the dialog gone the same key reaches the screen again: the load screen steps back.
    for (int i = 0; i < 30; ++i) frame();
    escape(true);
    frame();
    escape(false);
    frame();
    // Going back from the load screen shows that the keys held off during the dialog work again
    // afterwards.
    EXPECT_EQ(screen(), BaseMenu::TRANSFER);
}
