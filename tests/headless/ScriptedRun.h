#pragma once
// Runs of build/torvasse2-headless through the real menus for the menu tests: a script of clicks and key
// presses, the run itself with its report read back, and the buttons' places read from the screens' own
// layouts. Through the start-up gate (`--launcher --gate`) the gate's lines come first, and the script's
// frames count from the launcher's start, which they press.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "GateScript.h"
#include "menus/ScreenFixture.h"

namespace scriptedrun {

struct Point {
    float x = 0, y = 0;
};

class Script {
public:
    explicit Script(bool gate = false) : offset_(gate ? gatescript::DONE : 0) {
        if (gate) lines_ << gatescript::lines();
    }
    void click(long frame, Point p) {
        frame += offset_;
        lines_ << frame << " pointer " << p.x << " " << p.y << " move\n"
               << frame << " pointer " << p.x << " " << p.y << " down\n"
               << frame + 1 << " pointer " << p.x << " " << p.y << " up\n";
    }
    // One press of a key or button: every action it is bound to goes down together.
    void press(long frame, std::initializer_list<const char*> actions) {
        frame += offset_;
        for (const char* a : actions) lines_ << frame << " " << a << " down\n";
        for (const char* a : actions) lines_ << frame + 1 << " " << a << " up\n";
    }
    void press(long frame, const std::string& action) { press(frame, {action.c_str()}); }
    std::string text() const { return lines_.str(); }
    long offset() const { return offset_; }

private:
    long offset_;
    std::ostringstream lines_;
};

// The runner on the script for `frames` of the script's own, with `options` besides; the report, its frames
// counted as the script counts them, or {"exit": code} when the run failed.
inline nlohmann::json run(const std::string& name, const Script& script, long frames, const std::string& options) {
    namespace fs = std::filesystem;
    const fs::path base = fs::temp_directory_path() / ("torvasse2-run-" + std::to_string(::getpid()) + "-" + name);
    const fs::path input = base.string() + ".txt", report = base.string() + ".json";
    std::ofstream(input) << script.text();
    const std::string cmd = std::string(TORVASSE2_HEADLESS_BIN) + " " + options +
                            (script.offset() ? " --launcher --gate" : "") + " --frames " +
                            std::to_string(frames + script.offset()) + " --input " + input.string() +
                            " --report " + report.string();
    const int code = WEXITSTATUS(std::system(cmd.c_str()));
    nlohmann::json r = {{"exit", code}};
    if (code == 0) {
        std::ifstream in(report);
        r = nlohmann::json::parse(in);
        for (auto& f : r["screenFrames"]) f = f.get<long>() - script.offset();
    }
    fs::remove(input);
    fs::remove(report);
    return r;
}

inline std::vector<int> screensOf(const nlohmann::json& r) { return r["screens"].get<std::vector<int>>(); }

// The frame on which the first showing of `screen` began, or -1.
inline long firstShown(const nlohmann::json& r, int screen) {
    const auto& screens = r["screens"];
    for (std::size_t i = 0; i < screens.size(); ++i)
        if (screens[i] == screen) return r["screenFrames"][i].get<long>();
    return -1;
}

// The frame on which the last showing of `screen` began, or -1.
inline long lastShown(const nlohmann::json& r, int screen) {
    const auto& screens = r["screens"];
    for (std::size_t i = screens.size(); i-- > 0;)
        if (screens[i] == screen) return r["screenFrames"][i].get<long>();
    return -1;
}

// The screens' fixture, with the centres of their buttons in stage coordinates.
class LayoutFixture : public ScreenFixture {
protected:
    // The centre of an element of a screen's layout.
    Point at(void (MainMenu::*layout)(pf::Clip&), const std::string& name) {
        pf::Clip scratch;
        // Through a reference, not `menu->*`: GCC 12 at -O0 with -fsanitize=vptr loads `menu` only on the
        // branch for a virtual member, so the check and the call on the other branch read garbage.
        MainMenu& m = *menu;
        (m.*layout)(scratch);
        return centre(scratch, name);
    }
    Point centre(pf::Clip& clip, const std::string& name) {
        pf::DisplayObject* e = clip.element(name);
        EXPECT_NE(e, nullptr) << name;
        if (!e) return {};
        const pf::Rect b = e->getBounds(&clip);
        return {menu->x() + b.x + b.width / 2, b.y + b.height / 2};
    }
};

} // namespace scriptedrun
