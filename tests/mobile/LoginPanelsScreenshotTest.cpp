// The own-server account mode's panels as drawn headless over the launcher: the real-name notice over
// the health notice, then the login and register forms filled in (passwords as dots). The pictures stay
// in the build folder (panels-launcher-realname.png, panels-launcher-login.png,
// panels-launcher-regist.png); the tests also check that the texts fit their boxes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/Game.h"
#include "core/Main.h"
#include "core/Options.h"
#include "headless/Screenshot.h"
#include "mobile/FakeNative.h"
#include "mobile/PanelArt.h"
#include "mobile/PanelTools.h"
#include "mobile/VerifyLoginManager.h"
#include "mobile/VerifyPanels.h"
#include "mobile/VerifyTool.h"
#include "platform/storage/LocalStore.h"
#include "platform/system/Clock.h"
#include "platform/system/Timer.h"

namespace {

// Every shown text of a panel (and of the windows on it) fits its box.
void expectTextsFit(const pf::Sprite& panel) {
    for (int i = 0; i < panel.numChildren(); ++i) {
        const pf::DisplayObject* c = panel.getChildAt(i);
        if (!c->visible()) continue;
        if (auto* t = dynamic_cast<const pf::TextField*>(c); t && !t->text().empty()) {
            const pf::Rect r = t->textBounds();
            EXPECT_LE(r.y + r.height, t->height() + 1) << t->name() << ": " << t->text();
            EXPECT_LE(r.x + r.width, t->width() + 1) << t->name() << ": " << t->text();
        } else if (auto* s = dynamic_cast<const pf::Sprite*>(c)) {
            expectTextsFit(*s);
        }
    }
}

class LoginPanelsOverLauncher : public testing::Test {
protected:
    std::filesystem::path storeDir;
    std::unique_ptr<Main> app;
    std::unique_ptr<VerifyLoginManager> manager;
    void SetUp() override {
        storeDir = std::filesystem::temp_directory_path() / ("torvasse2-login-panels-" + std::to_string(::getpid()));
        pf::LocalStore::setBaseDir(storeDir);
        pf::Clock::useManual(0);
        FakeNative::install();
        // The platform gate would take the panels; the account mode has them instead.
        VerifyTool::StartsGate = false;
        app = std::make_unique<Main>();
        app->init();
        app->nativeFrame();
        manager = std::make_unique<VerifyLoginManager>(panels());
    }
    void TearDown() override {
        manager.reset();
        Game::reset();
        app.reset();
        Main::reset();
        VerifyTool::reset();
        VerifyPanels::reset();
        pf::NativeExtension::opener = nullptr;
        Options::reset();
        pf::Clock::reset();
        pf::LocalStore::closeAll();
        std::error_code ignored;
        std::filesystem::remove_all(storeDir, ignored);
    }
    VerifyPanels& panels() { return *VerifyTool::Instance->verifyPanels; }
    pf::Sprite& panel(const std::string& label) { return *dynamic_cast<pf::Sprite*>(panels().getChildByName(label)); }
    pf::TextField* field(const std::string& label, const std::string& name) {
        return panels().panelChildAs<pf::TextField>(label, name);
    }
    void shoot(const std::string& name) {
        std::string error;
        EXPECT_TRUE(headless::writeScreenshot(app->documentStage(), shotPath(name), &error)) << error;
    }
};

TEST_F(LoginPanelsOverLauncher, TheRealNameNoticeAndTheFilledInForms) {
    manager->startVerify();
    for (int i = 0; i < 40; ++i) {
        pf::Clock::advance(100);
        pf::Timer::pollAll();
    }
    const std::string& notice = VerifyPanels::Lable_health_game_announcement;
    EXPECT_EQ(panels().currentPanel(), notice);
    ASSERT_TRUE(panels().panelChild(notice, "realname_registration_window")->visible());
    expectTextsFit(panel(notice));
    shoot("panels-launcher-realname");

    click(panels().panelChild(notice, "button"));
    const std::string& login = VerifyPanels::Lable_login_panel;
    ASSERT_EQ(panels().currentPanel(), login);
    // The first login panel comes with the age tip; its close button shows the form.
    ASSERT_TRUE(panels().panelChild(login, "age_tip_window")->visible());
    expectTextsFit(panel(login));
    click(panels().panelChild(login, "button_close_age_tip"));
    field(login, "login_input_account")->setText("player1");
    field(login, "login_input_password")->setText("secret1");
    EXPECT_TRUE(field(login, "login_input_password")->displayAsPassword());
    expectTextsFit(panel(login));
    shoot("panels-launcher-login");

    click(panels().panelChild(login, "login_button_regist_new"));
    const std::string& regist = VerifyPanels::Lable_regist_panel;
    ASSERT_EQ(panels().currentPanel(), regist);
    field(regist, "regist_input_account")->setText("newplayer");
    field(regist, "regist_input_password")->setText("secret1");
    field(regist, "regist_input_name")->setText("张三");
    field(regist, "regist_input_cid")->setText("11010120000101123X");
    EXPECT_TRUE(field(regist, "regist_input_password")->displayAsPassword());
    EXPECT_FALSE(field(regist, "regist_input_cid")->displayAsPassword());
    expectTextsFit(panel(regist));
    shoot("panels-launcher-regist");
}

} // namespace
