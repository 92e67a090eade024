// A notice that comes while a level runs, through the game's own frame as the window and the runner drive
// it: it waits while the field is live and shows once the pause screen or the results come.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "combat/Player.h"
#include "core/Game.h"
#include "core/Level.h"
#include "core/Main.h"
#include "headless/GameRun.h"
#include "menus/BaseMenu.h"
#include "menus/MainMenu.h"
#include "menus/NoticePanel.h"
#include "platform/system/Notices.h"

namespace fs = std::filesystem;

namespace {

// Only posted and compared as text, so the path in it need not exist.
const std::string BUSY = "Another Torvasse 2 window is using the saved data in /somewhere/Torvasse2; progress and "
                         "settings changed in this window will not be saved.";

// What one frame of the run left on screen.
struct Seen {
    long frame = 0;
    int screen = 0;
    bool levelRunning = false;
    bool showing = false;
    bool panelVisible = false;
};

} // namespace

// Each case is a full run: the hook posts the notice and records every later frame, then the list
// is checked for a live field without the notice and for the first frame that shows it.
TEST(NoticesInARun, ANoticeThatComesDuringPlayWaitsForThePauseScreenOrTheResults) {
    const long postAt = 150, stopAt = 300;
    enum class Stop { Pause, PlayerLost };
    // Both stops fall on frame 300, which leaves the pause case 120 frames to show the notice and
    // the results case 1200.
    const struct {
        const char* name;
        Stop stop;
        int shownOn;
        int frames;
    } cases[] = {{"pause", Stop::Pause, BaseMenu::PAUSE, 420}, {"results", Stop::PlayerLost, BaseMenu::END, 1500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The process id and the case name keep parallel test processes and the two cases from
        // sharing a script.
        const fs::path script = fs::temp_directory_path() /
                                ("torvasse2-notice-run-" + std::to_string(::getpid()) + "-" + c.name + ".txt");
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before the run opens it.
        std::ofstream(script) << (c.stop == Stop::Pause ? std::to_string(stopAt) + " pause down\n" +
                                                              std::to_string(stopAt + 1) + " pause up\n"
                                                        : std::string("# nothing pressed\n"));
        headless::RunnerOptions o;
        o.world = 1;
        o.slot = 1;
        o.frames = c.frames;
        o.inputFile = script.string();
        std::optional<long> posted;
        std::vector<Seen> seen;
        headless::RunHooks hooks;
        hooks.afterFrame = [&](long frame) {
            // Waiting for the level as well as the frame means a slow start posts later than 150;
            // `posted` keeps it to one post.
            if (!posted && frame >= postAt && Main::levelRunning()) {
                // As a save refused mid-level posts it: the panel takes it up on the next frame.
                pf::Notices::post(BUSY);
                posted = frame;
                return;
            }
            if (!posted) return;
            // Pause needs nothing here, as its key press comes from the script. The loss is forced
            // through the player's own `hit()` with one hit point left.
            if (c.stop == Stop::PlayerLost && frame == stopAt && Game::level) {
                for (Player* p : Game::level->players) {
                    p->superArmor = -1;
                    p->damageDelay = -1;
                    p->HP = 1;
                    p->hit();
                }
            }
            seen.push_back({frame, Main::mainMenu ? Main::mainMenu->currentFrame() : 0, Main::levelRunning(),
                            NoticePanel::showing(), NoticePanel::instance && NoticePanel::instance->visible()});
            if (NoticePanel::showing()) {
                EXPECT_EQ(NoticePanel::instance->current(), BUSY);
            }
        };
        std::string error;
        ASSERT_EQ(headless::runGame(o, error, hooks), 0) << error;
        fs::remove(script);

        ASSERT_TRUE(posted) << "the level never ran";
        long live = 0, overTheField = 0;
        std::optional<long> firstOverTheField;
        for (const Seen& s : seen) {
            if (s.levelRunning) {
                ++live;
                // Either sign counts, the panel's own state or its visibility, so a panel drawn
                // without a current notice fails too.
                if (s.showing || s.panelVisible) {
                    ++overTheField;
                    if (!firstOverTheField) firstOverTheField = s.frame;
                }
            }
        }
        // Posted on frame 150, recording starts on 151, and frames 151 to 299 make 149, which is
        // 300 - 150 - 1. A late post or an early stop falls short.
        EXPECT_GE(live, stopAt - postAt - 1) << "the field was not live until the stop";
        EXPECT_EQ(overTheField, 0) << "up over the live field from frame " << firstOverTheField.value_or(-1);
        const auto first = std::find_if(seen.begin(), seen.end(), [](const Seen& s) { return s.showing; });
        ASSERT_NE(first, seen.end()) << "the notice never showed";
        EXPECT_EQ(first->screen, c.shownOn) << "shown on frame " << first->frame;
        EXPECT_TRUE(first->panelVisible);
        // It comes with that screen, not some time after it.
        const auto stopped = std::find_if(seen.begin(), seen.end(), [&](const Seen& s) { return s.screen == c.shownOn; });
        ASSERT_NE(stopped, seen.end());
        // `stopped` is the first frame with that screen, so a notice on the right screen gives 0
        // or 1 here.
        EXPECT_LE(first->frame - stopped->frame, 1) << "the screen came on frame " << stopped->frame;
    }
}
