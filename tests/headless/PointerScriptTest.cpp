// The headless runner's pointer and touch lines: they reach menu buttons at stage coordinates, through the
// window events the program would get, in both stage formats.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "core/Main.h"
#include "core/Options.h"
#include "headless/GameRun.h"
#include "menus/TestMenu.h"
#include "platform/scene/GpuScene.h"

namespace fs = std::filesystem;

namespace {

// The process id keeps test processes running side by side apart; within one process the same name
// gives the same path, so each user removes its file before the next run writes it.
fs::path scratch(const std::string& name) {
    return fs::temp_directory_path() / ("torvasse2-pointer-" + std::to_string(::getpid()) + "-" + name);
}

// Runs a script against the test menu (title grid) placed on the overlay as the main menu is: shifted by
// the field offset. Returns what its buttons heard.
std::vector<std::string> runAgainstTestMenu(bool widescreen, const std::string& script) {
    const auto file = scratch("script.txt");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // script before the runner opens it.
    std::ofstream(file) << script;
    headless::RunnerOptions o;
    o.widescreen = widescreen;
    // Long enough for every script here: the last line any of them holds is on frame 51.
    o.frames = 60;
    o.inputFile = file.string();
    std::vector<std::string> heard;
    headless::RunHooks hooks;
    // The button handlers keep a reference to the local list, so they may only be called while
    // this function is still running.
    hooks.menusUp = [&heard] {
        auto& menu = Main::renderer->overlay().addChild(std::make_unique<TestMenu>());
        // A button's stage x is its menu x plus this offset: at 140, b2's menu x of 150 becomes
        // stage x 290. The scripts below must aim at the sum.
        menu.setX(float(Main::centerOffsetX));
        menu.transitionTo(BaseMenu::TITLE);
        for (const char* b : {"b1", "b2", "b3", "b4", "b5", "b6"}) {
            pf::Clip* button = menu.clipElement(b);
            // Presses and taps are heard by separate listeners and recorded under different words,
            // so the list shows which kind of input reached a button as well as the order.
            menu.buttonize(button, [&heard](pf::Clip& e) { heard.push_back("press " + e.name()); });
            button->on(pf::ClipEvent::TouchTap, [&heard](pf::ClipEventInfo& e) { heard.push_back("tap " + e.clip->name()); });
        }
    };
    std::string error;
    // An EXPECT, since gtest's ASSERT macros return without a value and cannot be used in a
    // function that returns one. It also lets the script file be removed after a failed run.
    EXPECT_EQ(headless::runGame(o, error, hooks), 0) << error;
    fs::remove(file);
    return heard;
}

// Default stream formatting drops trailing zeros, so whole coordinates come out as plain integers:
// at(290, 260) gives "290 260".
std::string at(float x, float y) {
    std::ostringstream s;
    s << x << " " << y;
    return s.str();
}

} // namespace

TEST(PointerScript, PointerAndTouchLinesReachTheMenusButtonsAtStageCoordinatesInBothFormats) {
    for (bool widescreen : {true, false}) {
        SCOPED_TRACE(widescreen ? "1080 x 600" : "800 x 600");
        // Half the difference between the stage widths, (1080 - 800) / 2 = 140. Adding it to menu
        // x coordinates makes one script hit the same buttons in both formats.
        const float dx = widescreen ? 140 : 0;
        // b2 stands at (150, 260) in the menu, b4 at (650, 260), b6 at (550, 360).
        const std::string script = "# a press on b2, a tap on b4, a press and drag off b6, a press on nothing\n"
                                   "20 pointer " + at(dx + 150, 260) + " move\n"
                                   "21 pointer " + at(dx + 150, 262) + " down\n"
                                   "22 pointer " + at(dx + 150, 262) + " up\n"
                                   "30 touch 1 " + at(dx + 650, 260) + " begin\n"
                                   "31 touch 1 " + at(dx + 652, 258) + " end\n"
                                   "32 touch 2 " + at(dx + 650, 260) + " begin\n"
                                   "33 touch 2 " + at(dx + 100, 560) + " move\n"
                                   "34 touch 2 " + at(dx + 100, 560) + " end\n"
                                   "40 pointer " + at(dx + 550, 360) + " down\n"
                                   "41 pointer " + at(dx + 30, 30) + " move\n"
                                   "42 pointer " + at(dx + 30, 30) + " up\n"
                                   "50 pointer " + at(dx + 20, 580) + " down\n"
                                   "51 pointer " + at(dx + 20, 580) + " up\n";
        // Frame 21 gives the press on b2. Touch 1 ends 2 px from where it began and still taps b4,
        // while touch 2 begins on b4 but is dragged away and adds nothing. The press on b6 counts
        // although the pointer is released elsewhere, and frame 50 meets no button.
        EXPECT_EQ(runAgainstTestMenu(widescreen, script),
                  (std::vector<std::string>{"press b2", "tap b4", "press b6"}));
    }
    // The setting is global and outlives a run, and the loop ends on the 800 x 600 format, so it
    // is put back for the tests that follow in this process.
    Options::widescreenMode = true;
}

// Both runs get the same script, so only the format can change the button. If script points were
// taken as menu points, both runs would report b4.
TEST(PointerScript, ScriptPointsAreStagePointsNotMenuPoints) {
    // b4's menu point (650, 260) is b4 on the 800-pixel stage, but b3 (270 to 530 in the menu) in
    // widescreen, where that stage point is menu x 510.
    EXPECT_EQ(runAgainstTestMenu(false, "20 pointer 650 260 down\n21 pointer 650 260 up\n"),
              (std::vector<std::string>{"press b4"}));
    EXPECT_EQ(runAgainstTestMenu(true, "20 pointer 650 260 down\n21 pointer 650 260 up\n"),
              (std::vector<std::string>{"press b3"}));
    Options::widescreenMode = true;
}

TEST(PointerScript, LinesReadAsPointerAndTouchEventsAndMalformedOnesNameTheirLine) {
    std::vector<headless::InputEvent> events;
    std::string error;
    // The frames stand in the script as 5, 3, 4 and must come back as 3, 4, 5, which turns the
    // order into touch, action, pointer. The assertions stop the test before a missing event is
    // indexed.
    ASSERT_TRUE(headless::parseInputScript("5 pointer 10.5 20 down\n3 touch 7 -1.5 2e1 move\n4 confirm up\n", events, error))
        << error;
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].device, headless::InputEvent::Device::Touch); // sorted by frame
    EXPECT_EQ(events[0].touchId, 7);
    // Points left of the stage are legal, and so is an exponent: 2e1 below reads as 20.
    EXPECT_FLOAT_EQ(events[0].x, -1.5f);
    EXPECT_FLOAT_EQ(events[0].y, 20.0f);
    EXPECT_EQ(events[0].phase, headless::InputEvent::Phase::Move);
    EXPECT_EQ(events[1].device, headless::InputEvent::Device::Action);
    EXPECT_EQ(events[2].device, headless::InputEvent::Device::Pointer);
    EXPECT_FLOAT_EQ(events[2].x, 10.5f);
    EXPECT_TRUE(events[2].down);
    // Each line breaks one rule of the format, such as a missing word, a touch phase on a pointer
    // line, a word too many or a negative number.
    for (const char* bad : {"5 pointer 10 down", "5 pointer 10 20", "5 pointer 10 20 begin", "5 pointer x 20 down",
                            "5 pointer 10 20 down now", "5 touch 10 20 begin", "5 touch -1 10 20 begin",
                            "5 touch 1 10 20 down", "5 touch 1 10 nan begin", "-5 pointer 1 2 up",
                            // beyond a float's range: they would arrive as infinity
                            "5 pointer 1e300 20 down", "5 touch 1 10 -1e39 move",
                            // read by other rules than the rest of the script: hexadecimal, a plus sign
                            "5 pointer 0x10 20 down", "5 touch 1 10 0x1p4 move", "5 pointer 10 +20 move",
                            "+5 pointer 1 2 down", "0x5 pointer 1 2 down", "5 touch +1 10 20 begin",
                            "5pointer 1 2 down"}) {
        std::vector<headless::InputEvent> none;
        // Emptied so that the message of the previous bad line cannot satisfy the search below.
        error.clear();
        // The bad line comes third, after a comment and a valid line, so the number in the message
        // must count comment lines too.
        EXPECT_FALSE(headless::parseInputScript("# first\n1 confirm down\n" + std::string(bad) + "\n", none, error)) << bad;
        EXPECT_NE(error.find("input line 3"), std::string::npos) << error;
    }
    const struct {
        const char* line;
        const char* says;
    } told[] = {
        {"+5 pointer 1 2 down",
         ": FRAME is a whole number from 0 to 2147483647 (2^31 - 1) in digits, not \"+5\": +5 pointer 1 2 down"},
        {"5 pointer 0x10 20 down", "(X and Y are decimal numbers within a float's range): 5 pointer 0x10 20 down"},
        {"5 touch +1 10 20 begin",
         "(ID is a whole number from 0 to 2147483647 (2^31 - 1) in digits): 5 touch +1 10 20 begin"},
        // One past the largest: the message names the limit it is past.
        {"2147483648 pointer 1 2 down", ": FRAME is a whole number from 0 to 2147483647 (2^31 - 1) in digits, not "
                                        "\"2147483648\": 2147483648 pointer 1 2 down"},
        {"5 touch 2147483648 10 20 begin",
         "(ID is a whole number from 0 to 2147483647 (2^31 - 1) in digits): 5 touch 2147483648 10 20 begin"},
    };
    for (const auto& c : told) {
        std::vector<headless::InputEvent> none;
        EXPECT_FALSE(headless::parseInputScript(c.line, none, error));
        // Only part of the message is compared. Each expected part ends with the offending line
        // itself, so a message left over from another case would not match.
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    // The limit itself still reads.
    std::vector<headless::InputEvent> largest;
    // Both fields hold the largest 32-bit signed integer, the neighbour of the 2147483648 refused
    // above, so a limit that is off by one fails on one side or the other.
    ASSERT_TRUE(headless::parseInputScript("2147483647 touch 2147483647 1 2 begin\n", largest, error)) << error;
    ASSERT_EQ(largest.size(), 1u);
    EXPECT_EQ(largest[0].frame, 2147483647);
    EXPECT_EQ(largest[0].touchId, 2147483647);
}

TEST(PointerScript, TheRunnerExitsWithTwoOnAMalformedLineAndSaysWhichLine) {
    const auto input = scratch("bad.txt"), err = scratch("err.txt");
    std::ofstream(input) << "# pointer lines\n10 pointer 100 200 down\n11 pointer 100 up\n";
    // The run ends after 2 frames, before the script's frames 10 and 11, so the error has to come
    // from reading the script and not from playing it. Standard error goes to a file because
    // std::system hands back only a status.
    const std::string cmd = std::string(TORVASSE2_HEADLESS_BIN) + " --frames 2 --input " + input.string() + " 2>" + err.string();
    EXPECT_EQ(WEXITSTATUS(std::system(cmd.c_str())), 2);
    std::ifstream in(err);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("input line 3"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("FRAME pointer X Y down/move/up"), std::string::npos) << text.str();
    fs::remove(input);
    fs::remove(err);
}
