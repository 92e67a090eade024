// The platform panels as drawn headless: at 1.6 times over the launcher (a two-button window and the
// bubble popup) and at 1 time over the title (the age-rating window). The pictures stay in the build
// folder (panels-launcher-window.png, panels-launcher-popup.png, panels-title-age-tip.png); the tests
// also check that the panels stand where they should and that their texts fit.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/Main.h"
#include "headless/Screenshot.h"
#include "menus/LaunchMenu.h"
#include "menus/NoticePanel.h"
#include "menus/ScreenFixture.h"
#include "mobile/FakeNative.h"
#include "mobile/PanelTools.h"
#include "mobile/VerifyPanels.h"
#include "mobile/VerifyTool.h"
#include "platform/system/Clock.h"

namespace {

// Every text of a panel fits its box at the size it is drawn.
void expectTextsFit(const pf::Sprite& panel) {
    for (int i = 0; i < panel.numChildren(); ++i) {
        const pf::DisplayObject* c = panel.getChildAt(i);
        if (auto* t = dynamic_cast<const pf::TextField*>(c); t && t->visible() && !t->text().empty()) {
            const pf::Rect r = t->textBounds();
            EXPECT_LE(r.y + r.height, t->height() + 1) << t->name() << ": " << t->text();
        }
    }
}

class PanelsOverLauncher : public testing::Test {
protected:
    std::filesystem::path storeDir;
    std::unique_ptr<Main> app;
    void SetUp() override {
        storeDir = std::filesystem::temp_directory_path() / ("torvasse2-panels-" + std::to_string(::getpid()));
        pf::LocalStore::setBaseDir(storeDir);
        pf::Clock::useManual(0);
        FakeNative::install();
        app = std::make_unique<Main>();
        app->init();
        app->nativeFrame();
    }
    void TearDown() override {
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
};

TEST_F(PanelsOverLauncher, AWindowAndThePopup) {
    VerifyPanels& p = panels();
    // Above the launcher on the document (only the game's notices lie higher), at 1.6 times from (140, 40).
    EXPECT_EQ(p.parent(), &app->document());
    EXPECT_EQ(app->document().getChildIndex(p), app->document().numChildren() - 2);
    EXPECT_EQ(app->document().getChildAt(app->document().numChildren() - 1), app->noticePanel());
    EXPECT_EQ(p.scaleX(), 1.6f);

    p.openWindowOfTwoButton("温馨提示",
                            "欢迎来到本游戏！在开始之前，请阅读<a href=\"event:user\"><u>《用户协议》</u></a>和"
                            "<a href=\"event:privacy\"><u>《隐私政策》</u></a>。同意后即可开始游戏。",
                            "退出游戏", "同意", nullptr, nullptr);
    expectTextsFit(*dynamic_cast<pf::Sprite*>(p.getChildByName(VerifyPanels::Lable_window_panel)));
    std::string error;
    EXPECT_TRUE(headless::writeScreenshot(app->documentStage(), shotPath("panels-launcher-window"), &error)) << error;

    p.openBlankPanel();
    p.openPopupPanel("您今日的游戏时间还剩 10 分钟，请注意休息。", "详情", "https://example.org/", "_blank");
    EXPECT_TRUE(headless::writeScreenshot(app->documentStage(), shotPath("panels-launcher-popup"), &error)) << error;
}

class PanelsOverTitle : public ScreenFixture {
protected:
    std::unique_ptr<VerifyTool> hub;
    void SetUp() override {
        ScreenFixture::SetUp();
        FakeNative::install();
        hub = std::make_unique<VerifyTool>();
        stage->overlay().addChild(hub->takePanels());
    }
    void TearDown() override {
        if (hub && hub->verifyPanels) hub->verifyPanels->removeFromParent();
        hub.reset();
        VerifyTool::reset();
        VerifyPanels::reset();
        pf::NativeExtension::opener = nullptr;
        ScreenFixture::TearDown();
    }
};

TEST_F(PanelsOverTitle, TheAgeButtonOpensTheAgeRatingWindowAtOneTime) {
    go(BaseMenu::TITLE);
    Main::menuJuggler->advanceTime(5);
    VerifyPanels& p = *hub->verifyPanels;
    EXPECT_EQ(p.scaleX(), 1.f);
    EXPECT_EQ(p.x(), 0.f);
    press("b_age");
    EXPECT_EQ(p.currentPanel(), VerifyPanels::Lable_window_panel);
    EXPECT_EQ(p.parent()->getChildIndex(p), p.parent()->numChildren() - 1);
    expectTextsFit(*dynamic_cast<pf::Sprite*>(p.getChildByName(VerifyPanels::Lable_window_panel)));
    std::string error;
    EXPECT_TRUE(headless::writeScreenshot(*stage, shotPath("panels-title-age-tip"), &error)) << error;
}

} // namespace
