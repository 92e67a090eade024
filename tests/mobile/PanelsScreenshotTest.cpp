// The platform panels as drawn headless: at 1.6 times over the launcher (a two-button window and the
// bubble popup) and at 1 time over the title (the age-rating window). The pictures stay in the build
// folder (panels-launcher-window.png, panels-launcher-popup.png, panels-title-age-tip.png); the tests
// also check that the panels stand where they should and that their texts fit.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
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
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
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

// A notice far longer than its window (5,000 characters): it stays inside the text box, wrapped at a
// legible size, and dragging the scroll bar down shows its last line, back up its first.
TEST_F(PanelsOverLauncher, ALongNoticeStaysInItsWindowAndTheBarScrollsItToItsEnd) {
    VerifyPanels& p = panels();
    std::string notice;
    const auto characters = [&notice] {
        return std::count_if(notice.begin(), notice.end(), [](unsigned char c) { return (c & 0xC0) != 0x80; });
    };
    for (int i = 1; characters() < 4995; ++i) notice += "第" + std::to_string(i) + "条：请合理安排游戏时间，注意休息。Rest well. ";
    notice += "【全文完】";
    p.openWindowOfOneButton("游戏提示", notice, "确认", nullptr);
    auto* area = p.panelChildAs<pf::TextField>(VerifyPanels::Lable_window_panel, "window_textArea");
    auto* bar = p.panelChild(VerifyPanels::Lable_window_panel, "slider_bar");
    ASSERT_TRUE(area && bar);
    auto insideTheBox = [area] {
        const pf::Rect r = area->textBounds();
        EXPECT_GE(r.y, 0.f);
        EXPECT_LE(r.y + r.height, area->height() + 1);
        EXPECT_LE(r.x + r.width, area->width() + 1);
    };
    insideTheBox();
    EXPECT_GE(area->effectiveFontSize(), 12.f);
    EXPECT_EQ(area->scrollV(), 1);
    ASSERT_GT(area->maxScrollV(), 10);
    std::string error;
    EXPECT_TRUE(headless::writeScreenshot(app->documentStage(), shotPath("panels-launcher-long-notice-top"), &error)) << error;

    // The pointer as the window reports it: pressed on the bar, dragged past the track's end, released.
    pf::Stage& stage = app->documentStage();
    const pf::Rect b = bar->getBounds(nullptr);
    const float x = b.x + b.width / 2, y = b.y + b.height / 2;
    auto drag = [&](float toY) {
        stage.pointerMove(x, y);
        stage.pointerDown(x, y);
        stage.pointerMove(x, toY);
        app->nativeFrame();
        stage.pointerUp(x, toY);
    };
    drag(y + 1000);
    EXPECT_EQ(bar->y(), VerifyPanels::SCROLL_BAR_BOTTOM);
    EXPECT_EQ(area->scrollV(), area->maxScrollV());
    EXPECT_EQ(area->bottomScrollV(), area->numLines());
    const auto lines = area->lines();
    EXPECT_TRUE((lines[lines.size() - 2] + lines.back()).ends_with(U"【全文完】"));
    insideTheBox();
    EXPECT_TRUE(headless::writeScreenshot(stage, shotPath("panels-launcher-long-notice-end"), &error)) << error;

    // The pointer moves on after the release: the bar stays where it was let go.
    stage.pointerMove(x, y);
    app->nativeFrame();
    EXPECT_EQ(area->scrollV(), area->maxScrollV());

    const pf::Rect down = bar->getBounds(nullptr);
    stage.pointerMove(x, down.y + down.height / 2);
    stage.pointerDown(x, down.y + down.height / 2);
    stage.pointerMove(x, -500);
    app->nativeFrame();
    stage.pointerUp(x, -500);
    EXPECT_EQ(bar->y(), VerifyPanels::SCROLL_BAR_TOP);
    EXPECT_EQ(area->scrollV(), 1);

    // The next window starts at its top with its bar.
    drag(y + 1000);
    p.openWindowOfOneButton("游戏提示", notice, "确认", nullptr);
    EXPECT_EQ(area->scrollV(), 1);
    EXPECT_EQ(bar->y(), VerifyPanels::SCROLL_BAR_TOP);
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
