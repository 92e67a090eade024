/*
 * Shows a level caption either as a played armature or, when there is no art for it, as fading
 * text, and tells its caller once when it is over. The constructor settles which of the two it is;
 * advanceTime then drives that one, and both paths meet in ended_, which it turns into a single
 * true.
 */
#include "core/Caption.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/Bones.h"
#include "platform/armature/Armature.h"
#include "platform/display/TextField.h"

namespace {
constexpr float BOX_WIDTH = 800;
constexpr float BOX_HEIGHT = 90;
constexpr float FONT_SIZE = 64;
constexpr double FADE = 0.5;

// "LevelComplete" -> "LEVEL COMPLETE".
std::string spelled(const std::string& name) {
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        // The first letter gets no space before it, and adjacent capitals are split too: "HP"
        // gives "H P".
        if (i > 0 && std::isupper(c)) out.push_back(' ');
        out.push_back(char(std::toupper(c)));
    }
    return out;
}
} // namespace

Caption::Caption(std::string name) : name_(std::move(name)) {
    const std::string armatureName = "!Text/" + name_;
    setName(armatureName);
    setTouchable(false);
    if (Bones::text.hasArmature(armatureName)) {
        auto built = Bones::text.buildArmature(armatureName);
        if (built && built->hasAnimation("start")) {
            armature_ = &addChild(std::move(built));
            armature_->addEventListener(pf::ArmatureEventType::Complete, *this, [this](const pf::ArmatureEvent& e) {
                if (e.name == "start") ended_ = true;
            });
            armature_->play("start");
            return;
        }
    }
    // No caption art: plain lettering that fades out.
    auto text = std::make_unique<pf::TextField>(BOX_WIDTH, BOX_HEIGHT, spelled(name_), "Score", FONT_SIZE, 0xFFE680);
    text->setPivot(BOX_WIDTH / 2, BOX_HEIGHT / 2);
    text->setAutoScale(true);
    addChild(std::move(text));
}

bool Caption::advanceTime(double seconds) {
    if (complete_) return false;
    if (armature_) {
        armature_->advanceTime(seconds);
    } else {
        time_ += seconds;
        // With a duration of 2 seconds and a fade of 0.5, the text is opaque until 1.5 and at half
        // alpha at 1.75.
        setAlpha(float(std::clamp((FALLBACK_DURATION - time_) / FADE, 0.0, 1.0)));
        ended_ = time_ >= FALLBACK_DURATION;
    }
    if (!ended_) return false;
    complete_ = true;
    return true;
}
