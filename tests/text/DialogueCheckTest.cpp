/*
 * Checks the dialogue data in three ways: through the DialogueCheck functions, through the
 * separate check_dialogue program, and by reading scenes from the Dialogue table. For the first
 * two, the shipped JSON is parsed, one thing in a copy is broken, and the result is dumped and
 * checked again. The table is shared static state, so the tests that read it reset it before and
 * after.
 */
#include <gtest/gtest.h>

#include "text/Dialogue.h"
#include "text/DialogueCheck.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Returns the file's bytes unchanged. If the file cannot be opened the result is an empty string,
// on which json::parse throws in the tests that parse it.
std::string realText() {
    std::ifstream in(std::string(TORVASSE2_DATA_DIR) + "/text/dialogue.json", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Returns a reference into doc, so a change made through it changes doc itself. An unknown key
// throws, so a breakage aimed at a scene that no longer exists cannot pass unnoticed as an
// unchanged document.
json& sceneByKey(json& doc, const std::string& key) {
    for (auto& s : doc["scenes"])
        if (s["key"] == key) return s;
    throw std::runtime_error("no scene " + key);
}

bool mentions(const std::vector<std::string>& problems, const std::string& part) {
    for (const auto& p : problems)
        if (p.find(part) != std::string::npos) return true;
    return false;
}

std::string joined(const std::vector<std::string>& problems) {
    std::string out;
    for (const auto& p : problems) out += p + "\n";
    return out;
}

// A temporary data folder holding a copy of the dialogue file, removed again at the end.
class DataCopy {
public:
    explicit DataCopy(const std::string& content) {
        // The process id separates test programs running side by side, and the counter separates
        // copies within one process, so a new copy never writes into the folder of one that is
        // still alive.
        dir_ = fs::temp_directory_path() / ("dialogue-check-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        fs::create_directories(dir_ / "text");
        std::ofstream(dir_ / "text" / "dialogue.json", std::ios::binary) << content;
    }
    ~DataCopy() { fs::remove_all(dir_); }
    std::string path() const { return dir_.string(); }

private:
    fs::path dir_;
    static inline int counter_ = 0;
};

// Gives the program's exit status, or -1 if it is not there or the command did not end normally.
// Exit statuses run from 0 to 255, so -1 cannot be mistaken for one. The program is looked for in
// the folder of the headless binary.
int runCheckProgram(const std::string& dataDir) {
    const fs::path program = fs::path(TORVASSE2_HEADLESS_BIN).parent_path() / "check_dialogue";
    if (!fs::exists(program)) return -1;
    const std::string command = "'" + program.string() + "' '" + dataDir + "' >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TEST(DialogueCheck, RealDataPasses) {
    const auto problems = DialogueCheck::checkDataDir(TORVASSE2_DATA_DIR);
    EXPECT_TRUE(problems.empty()) << joined(problems);
    Dialogue::reset();
}

TEST(DialogueCheck, FindsEachKindOfBreakage) {
    struct Case {
        const char* what;
        std::function<void(json&)> breakIt;
        const char* expected;
    };
    // Lines and texts count from 0; text 0 is Chinese and text 4 German. Erasing one line of
    // level5_5B leaves 6 of 7. The overlong line has 75 letters and one Chinese character, 76 in
    // all against the allowed 74.
    const Case cases[] = {
        {"emptied cell", [](json& d) { sceneByKey(d, "level2_3A")["lines"][1]["text"][4] = ""; }, "empty German text"},
        {"line removed", [](json& d) { sceneByKey(d, "level5_5B")["lines"].erase(3); }, "has 6 lines, expected 7"},
        {"wrong portrait in a fixed scene", [](json& d) { sceneByKey(d, "level1_1A")["lines"][0]["portrait"] = 64; },
         "fixed order"},
        {"portrait outside the faces",
         [](json& d) {
             auto& l = sceneByKey(d, "level2_2A")["lines"][3];
             l["portrait"] = 82;
             // The name is changed along with the portrait, so the two still agree and the face
             // itself is what the check has to object to.
             l["name"] = "Dialogue_level2_2A_82";
         },
         "not a level-scene face"},
        {"portrait repeated where no repeat is allowed",
         [](json& d) {
             auto& l = sceneByKey(d, "level2_1A")["lines"][2];
             l["portrait"] = 18;
         },
         "speaks 2 lines"},
        {"wrong constant name", [](json& d) { sceneByKey(d, "level4_5A")["lines"][5]["name"] = "Dialogue_level4_5A_47"; },
         "expected Dialogue_level4_5A_47_2"},
        {"scene missing",
         [](json& d) {
             auto& s = d["scenes"];
             // The size is read again on each pass, so the loop stays inside the array after the
             // erase has shortened it.
             for (std::size_t i = 0; i < s.size(); ++i)
                 if (s[i]["key"] == "level7_4B") s.erase(i);
         },
         "level7_4B: scene is missing"},
        {"Chinese line too long",
         [](json& d) { sceneByKey(d, "level3_1A")["lines"][0]["text"][0] = std::string(75, 'x') + "中"; },
         "characters, allowed 2 to 74"},
        {"six text lines", [](json& d) { sceneByKey(d, "level3_1A")["lines"][1]["text"][0] = "一\n二\n三\n四\n五\n六"; },
         "6 text lines"},
        {"placeholder left in", [](json& d) { sceneByKey(d, "level9_1B")["lines"][0]["text"][1] = "TODO"; }, "holds \"TODO\""},
        {"tip too short", [](json& d) { d["tipLines"][3]["text"][0] = "太短了"; }, "allowed 38 to 94"},
        {"tip line in no scene", [](json& d) { d["tips"][3] = json::array({"Dialogue_tip_waves"}); },
         "Dialogue_tip_time is in no tip scene"},
        {"beginner tip without its blank line",
         [](json& d) {
             d["beginnerTips"][2]["text"][0] = "你还没有用过副武器哦！副武器最适合对付成群的敌人和小头目，不过它充能比较慢，要留到最关键的时刻再用。";
         },
         "an exclamation, a blank line"},
        {"beginner tips out of order",
         [](json& d) { std::swap(d["beginnerTips"][0], d["beginnerTips"][1]); }, "order bomb, focus"},
        {"not JSON", [](json& d) { d = "x"; }, "not a JSON object"},
    };
    const json real = json::parse(realText());
    for (const auto& c : cases) {
        json doc = real;
        c.breakIt(doc);
        const auto problems = DialogueCheck::checkText(doc.dump());
        // Asks only that the expected message is among the problems, since one breakage may bring
        // several.
        EXPECT_TRUE(mentions(problems, c.expected)) << c.what << ":\n" << joined(problems);
    }
}

TEST(DialogueCheck, ProgramPassesTheRealDataAndFailsBrokenCopies) {
    const std::string real = realText();
    {
        DataCopy copy(real);
        // Stops the test here if the intact copy fails. Otherwise a program that rejects
        // everything would seem to do its job on the broken copies below.
        ASSERT_EQ(runCheckProgram(copy.path()), 0) << "the check program is missing or rejects intact data";
    }
    const std::function<void(json&)> breakages[] = {
        [](json& d) { sceneByKey(d, "level6_2B")["lines"][0]["text"][2] = ""; },
        [](json& d) { sceneByKey(d, "level8_6A")["lines"].erase(6); },
        [](json& d) { sceneByKey(d, "level10_5A")["lines"][10]["portrait"] = 15; },
    };
    for (const auto& breakIt : breakages) {
        json doc = json::parse(real);
        breakIt(doc);
        DataCopy copy(doc.dump());
        EXPECT_EQ(runCheckProgram(copy.path()), 1);
    }
    // A missing folder must end in the same orderly status 1 as broken data, which also tells it
    // from the -1 of runCheckProgram.
    EXPECT_EQ(runCheckProgram("/nonexistent-folder"), 1);
}

TEST(DialogueData, OpeningOfTheFirstLevelFromTheHub) {
    Dialogue::reset();
    std::array<bool, 2> played{};
    Dialogue::Request r;
    r.scene = &Dialogue::scene("level1_1A");
    const auto shown = Dialogue::buildList(r, played);
    const auto& tip = Dialogue::TIPS().at(0);
    // The list is the tip's lines followed by the nine lines of the scene. With a tip of 2 lines,
    // the scene would take positions 2 to 10, so `first + 8` is its last line.
    ASSERT_EQ(Dialogue::lineCount(shown.lines), Dialogue::lineCount(tip) + 9);
    EXPECT_EQ(Dialogue::rowAt(shown.lines, 0), Dialogue::rowAt(tip, 0));
    const std::size_t first = Dialogue::lineCount(tip);
    EXPECT_EQ(Dialogue::portraitAt(shown.lines, first), 63);
    EXPECT_EQ(Dialogue::portraitAt(shown.lines, first + 8), 2);
    EXPECT_EQ(Dialogue::rowAt(shown.lines, first)[0], Dialogue::chineseLine("Dialogue_level1_1A_63"));
    Dialogue::reset();
}

TEST(DialogueData, EveryAskedKeyHasASceneAndConstantsResolve) {
    Dialogue::reset();
    int scenes = 0;
    for (int w = 1; w <= 10; ++w)
        for (int l = 1; l <= 7; ++l) {
            const std::string key = "level" + std::to_string(w) + "_" + std::to_string(l);
            EXPECT_TRUE(Dialogue::hasScene(key + "A")) << key;
            // These levels have an opening scene A but no closing scene B. Ten worlds of seven
            // levels give 70 opening scenes; level 7 of each world and level 6 of world 10 drop
            // out of the closing ones, leaving 59, and 70 + 59 = 129.
            const bool survival = l == 7 || (w == 10 && l == 6);
            EXPECT_EQ(Dialogue::hasScene(key + "B"), !survival) << key;
            scenes += 1 + !survival;
        }
    EXPECT_EQ(scenes, 129);
    // This scene is present, as the loop above has shown, yet holds no lines: having a scene and
    // having something to say are separate matters.
    EXPECT_TRUE(Dialogue::scene("level7_4B").empty());
    EXPECT_EQ(Dialogue::lineCount(Dialogue::scene("level10_5A")), 11u);
    EXPECT_EQ(Dialogue::TIPS().size(), 10u);
    EXPECT_EQ(Dialogue::chineseLineNames().size(), 604u);
    EXPECT_EQ(Dialogue::rowAt(Dialogue::scene("level4_5A"), 5)[0], Dialogue::chineseLine("Dialogue_level4_5A_47_2"));
    EXPECT_EQ(Dialogue::rowAt(Dialogue::noobtip_sub(), 0)[0], Dialogue::chineseLine("Dialogue_noobtip_sub"));
    EXPECT_FALSE(Dialogue::chineseLine("Dialogue_tip_time").empty());
    EXPECT_TRUE(Dialogue::chineseLine("Dialogue_level4_5A_47").empty()); // the repeated value has only _1 and _2
    Dialogue::reset();
}
