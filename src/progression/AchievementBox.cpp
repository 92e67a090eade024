#include "progression/AchievementBox.h"

#include <cmath>
#include <map>

#include "core/Main.h"
#include "platform/display/Quad.h"
#include "progression/Achievements.h"
#include "progression/MedalClips.h"

namespace {

// Frames the panel takes to slide in at the start of a toast and out at its end.
constexpr int SLIDE = 14;
constexpr float SHOWN_Y = 12;
constexpr float HIDDEN_Y = -AchievementBox::HEIGHT - 10;

std::unique_ptr<pf::Sprite> panel(const char* name) {
    auto p = std::make_unique<pf::Sprite>();
    p->setName(name);
    // Centred over the 800-pixel field; the clip itself moves with the menu.
    p->setX((800 - AchievementBox::WIDTH) / 2);
    auto back = std::make_unique<pf::Quad>(AchievementBox::WIDTH, AchievementBox::HEIGHT, 0x101018);
    back->setAlpha(0.85f);
    p->addChild(std::move(back));
    auto edge = std::make_unique<pf::Quad>(AchievementBox::WIDTH, 3, 0xFFD040);
    edge->setY(AchievementBox::HEIGHT - 3);
    p->addChild(std::move(edge));
    return p;
}

// Height of the panel on a frame of a toast that runs from first to last.
float slideY(int frame, int first, int last) {
    const int in = frame - first, out = last - frame;
    const int k = std::min(in, out);
    if (k >= SLIDE) return SHOWN_Y;
    const float t = float(std::max(k, 0)) / float(SLIDE);
    return HIDDEN_Y + (SHOWN_Y - HIDDEN_Y) * (1 - (1 - t) * (1 - t));
}

} // namespace

AchievementBox::AchievementBox() : pf::Clip(FRAMES) {
    setName("achievementBox");

    auto medalPanel = panel("medal");
    medalContent_ = &medalPanel->addChild(std::make_unique<Symbol140_868>());
    medalPanel_ = &addFrameChild(std::move(medalPanel), MEDAL_FIRST, MEDAL_LAST);

    auto messagePanel = panel("message");
    messageContent_ = &messagePanel->addChild(std::make_unique<Symbol140copy_869>());
    messagePanel_ = &addFrameChild(std::move(messagePanel), MESSAGE_FIRST, MESSAGE_LAST);

    addFrameScript(1, [this] {
        stop();
        Achievements::achievementBoxReady = true;
        Achievements::showAchievement();
    });
    addFrameScript(4, [] { Main::playSound(2); });
    addFrameScript(MEDAL_LAST, [this] { gotoAndStop(1); });
    addFrameScript(MESSAGE_FIRST + 3, [] { Main::playSound(321); });
    addFrameScript(MESSAGE_LAST, [this] { gotoAndStop(1); });
}

void AchievementBox::onFrameEntered(int frame) {
    if (frame == MEDAL_FIRST) fillMedal();
    if (frame == MESSAGE_FIRST) fillMessage();
    if (frame >= MEDAL_FIRST && frame <= MEDAL_LAST) medalPanel_->setY(slideY(frame, MEDAL_FIRST, MEDAL_LAST));
    if (frame >= MESSAGE_FIRST) messagePanel_->setY(slideY(frame, MESSAGE_FIRST, MESSAGE_LAST));
}

// Each toast shows its content anew: the content's first frame reads the medal now being shown.
static void restart(pf::Clip& content) {
    if (content.currentFrame() == 1)
        content.refreshFrame();
    else
        content.gotoAndStop(1);
}

void AchievementBox::fillMedal() {
    if (achievement) restart(*medalContent_);
}

void AchievementBox::fillMessage() { restart(*messageContent_); }
