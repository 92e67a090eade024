// The youth mode's panels as drawn headless over the title at 1 time: the first notice, the mode-on
// window, the password panel with typed dots, the minutes-left panel and the time-over panel. The
// pictures stay in the build folder (youth-*.png); the test also checks that their texts fit.
#include <gtest/gtest.h>

#include "headless/Screenshot.h"
#include "menus/ScreenFixture.h"
#include "mobile/FakeNative.h"
#include "mobile/PanelTools.h"
#include "mobile/VerifyPanels.h"
#include "mobile/VerifyQimboAdolescentModel.h"
#include "mobile/VerifyTool.h"
#include "platform/display/TextField.h"

namespace {

// Looks at the panel's direct children only, and skips hidden or empty text fields. A text may
// pass its field's edge by one pixel: in a field 40 high, a lower edge at 41 passes and 42 fails.
void expectTextsFit(const pf::Sprite& panel) {
    for (int i = 0; i < panel.numChildren(); ++i) {
        const pf::DisplayObject* c = panel.getChildAt(i);
        if (auto* t = dynamic_cast<const pf::TextField*>(c); t && t->visible() && !t->text().empty()) {
            const pf::Rect r = t->textBounds();
            EXPECT_LE(r.y + r.height, t->height() + 1) << t->name() << ": " << t->text();
            EXPECT_LE(r.x + r.width, t->width() + 1) << t->name() << ": " << t->text();
        }
    }
}

class YouthPanelsOverTitle : public ScreenFixture {
protected:
    std::unique_ptr<VerifyTool> hub;
    std::unique_ptr<VerifyQimboAdolescentModel> model;
    void SetUp() override {
        ScreenFixture::SetUp();
        FakeNative::install();
        hub = std::make_unique<VerifyTool>();
        // The stage's overlay takes ownership so that the panels are drawn over the menu; the hub
        // goes on using its plain pointer.
        stage->overlay().addChild(hub->takePanels());
        // Puts the panels at scale 1 and at the origin, in place of the constructor's enlarged and
        // shifted layout.
        hub->setVerifyPanelSize(false);
        model = std::make_unique<VerifyQimboAdolescentModel>(*hub, *hub->verifyPanels, hub->javaContext.get());
    }
    void TearDown() override {
        // The model was built on the hub, its panels and its native context, so it has to go
        // first.
        model.reset();
        VerifyQimboAdolescentModel::reset();
        // The panels hang in the overlay, so they are detached while the hub's pointer can still
        // reach them.
        if (hub && hub->verifyPanels) hub->verifyPanels->removeFromParent();
        hub.reset();
        VerifyTool::reset();
        VerifyPanels::reset();
        pf::NativeExtension::opener = nullptr;
        ScreenFixture::TearDown();
    }
    void shoot(const std::string& name) {
        VerifyPanels& p = *hub->verifyPanels;
        // The current panel's name is also its name as a child, which finds the sprite to measure
        // before the picture is taken.
        expectTextsFit(*dynamic_cast<pf::Sprite*>(p.getChildByName(p.currentPanel())));
        std::string error;
        EXPECT_TRUE(headless::writeScreenshot(*stage, shotPath(name), &error)) << error;
    }
};

TEST_F(YouthPanelsOverTitle, NoticeModeOnPasswordTimeAndTimeOver) {
    go(BaseMenu::TITLE);
    // Moves the menu's animations on, so the title behind the panels is not caught at their start.
    Main::menuJuggler->advanceTime(5);
    VerifyPanels& p = *hub->verifyPanels;

    model->startAdolescentModel();
    ASSERT_EQ(p.currentPanel(), VerifyPanels::Lable_window_panel);
    shoot("youth-notice");

    model->antiAddictionComplete();
    shoot("youth-mode-on");

    model->setPassword();
    auto* typed = p.panelChildAs<pf::TextField>(VerifyPanels::Lable_input_panel, "input_text");
    // Three characters are typed so that the picture has dots to show.
    typed->typeText("123");
    shoot("youth-password");

    // Opened directly with fixed texts, so the picture does not depend on the model's own count of
    // the time left.
    p.openTimePanel("剩余游戏时长", "90分钟");
    shoot("youth-time");

    model->timeOverTip();
    shoot("youth-time-over");
}

} // namespace
