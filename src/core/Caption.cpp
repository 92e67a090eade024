#include "core/Caption.h"

#include <algorithm>
#include <cctype>
#include <utility>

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
        if (i > 0 && std::isupper(c)) out.push_back(' ');
        out.push_back(char(std::toupper(c)));
    }
    return out;
}
} // namespace

Caption::Caption(std::string name) : name_(std::move(name)) {
    setName("!Text/" + name_);
    // Drawn as lettering until the caption animations are in.
    auto text = std::make_unique<pf::TextField>(BOX_WIDTH, BOX_HEIGHT, spelled(name_), "Score", FONT_SIZE, 0xFFE680);
    text->setPivot(BOX_WIDTH / 2, BOX_HEIGHT / 2);
    text->setAutoScale(true);
    text->setTouchable(false);
    addChild(std::move(text));
}

bool Caption::advanceTime(double seconds) {
    if (complete_) return false;
    time_ += seconds;
    setAlpha(float(std::clamp((DURATION - time_) / FADE, 0.0, 1.0)));
    if (time_ < DURATION) return false;
    complete_ = true;
    return true;
}
