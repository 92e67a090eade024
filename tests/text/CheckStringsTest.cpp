// Runs the build's text check on copies of the data, whole and deliberately broken.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>

#include "support/DataCheckRun.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

DataCheckRun runCheck(const fs::path& dataDir) { return DataCheckRun::of("check_strings", dataDir); }

// Holds the shipped strings.json as parsed JSON beside a temporary folder laid out like the data
// folder. A test changes doc, calls write(), then runs the check on dir. The ordered JSON type
// keeps the rows in the order of the shipped file.
class CheckStrings : public ::testing::Test {
protected:
    fs::path dir;
    Json doc;
    void SetUp() override {
        ASSERT_TRUE(fs::exists(DataCheckRun::program("check_strings")));
        // The process id keeps test programs that run at the same time out of each other's folder.
        // Tests within one process share the name, so TearDown has to remove the folder between
        // them.
        dir = fs::temp_directory_path() / ("torvasse2-strings-" + std::to_string(getpid()));
        fs::create_directories(dir / "text");
        std::ifstream in(std::string(TORVASSE2_DATA_DIR) + "/text/strings.json");
        doc = Json::parse(in);
    }
    void TearDown() override { fs::remove_all(dir); }
    void write() {
        std::ofstream out(dir / "text" / "strings.json");
        out << doc.dump(2);
    }
};

} // namespace

TEST_F(CheckStrings, PassesOnTheShippedData) {
    write();
    DataCheckRun r = runCheck(dir);
    EXPECT_EQ(r.status, 0) << r.output;
}

TEST_F(CheckStrings, FailsOnBrokenData) {
    struct Case {
        const char* what;
        std::function<void(Json&)> breakIt;
        const char* reported;
    };
    // Columns count from 0, as in the reported messages: index 3 of "rankcoins" is reported as
    // column 3, and erasing index 5 of the six entries of "owned" leaves 5.
    const Case cases[] = {
        {"an emptied cell", [](Json& d) { d["rows"]["rankcoins"][3] = ""; },
         "row \"rankcoins\" has an empty entry in column 3"},
        {"a removed key", [](Json& d) { d["rows"].erase("level7_4"); }, "row \"level7_4\" is missing"},
        {"a line break in Chinese", [](Json& d) { d["rows"]["world2"][0] = "蓝泡\n海滩"; },
         "row \"world2\": the Chinese entry holds a line break"},
        {"a short row", [](Json& d) { d["rows"]["owned"].erase(5); }, "row \"owned\" has 5 entries, not 6"},
        {"a suffix without its blank", [](Json& d) { d["rows"]["itemRadius"][4] = "Vergrößert deinen Radius."; },
         "row \"itemRadius\" column 4: a suffix row begins with one blank"},
        {"a full-width colon in the HUD", [](Json& d) { d["rows"]["HUDwave"][0] = "回合："; },
         "the Chinese HUD label takes"},
        {"a plain colon in the tally", [](Json& d) { d["rows"]["ranktime"][0] = "用时:"; },
         "the Chinese tally label ends with"},
        {"a lost alias", [](Json& d) { d["aliases"].erase("extraBomb2Desc"); }, "the aliases are not"},
        {"a lost alternate id", [](Json& d) { d["alternateIds"].erase("zeriverazacostume3Desc"); },
         "the game looks up \"zeriverazacostume3Desc\""},
        {"a placeholder", [](Json& d) { d["rows"]["score"][2] = "TODO"; }, "placeholder mark \"TODO\""},
        {"an unknown row", [](Json& d) { d["rows"]["world11"] = Json::array({"a", "b", "c", "d", "e", "f"}); },
         "row \"world11\" is no key of the table"},
    };
    for (const Case& c : cases) {
        // Reads the shipped file into doc again, so that the breakage of one case does not carry
        // over into the next and each report has one cause. The folder already exists by then,
        // which create_directories accepts.
        SetUp();
        c.breakIt(doc);
        write();
        DataCheckRun r = runCheck(dir);
        EXPECT_NE(r.status, 0) << c.what;
        EXPECT_NE(r.output.find(c.reported), std::string::npos) << c.what << ":\n" << r.output;
    }
}

TEST_F(CheckStrings, FailsWithoutTheFile) {
    // SetUp has made the text folder, but write() is not called, so the check finds the folder
    // without strings.json.
    DataCheckRun r = runCheck(dir);
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.output.find("cannot open"), std::string::npos) << r.output;
}

// A number out of range or a row nested deeper than any store allows is reported like bad syntax, naming
// the file, and the check exits by itself.
TEST_F(CheckStrings, FailsOnUnreadableTextNamingTheFile) {
    // Dumped without an indent, the text has no blank after a colon, which the search string in
    // `row` relies on. The value is put in as the row's first entry, giving "rankcoins":[1e400,
    // and so on. The 100,000 brackets are balanced, so depth is the one thing wrong with them.
    const std::string whole = doc.dump();
    const std::string row = "\"rankcoins\":[";
    const struct {
        std::string put;
        const char* reported;
    } cases[] = {
        {"1e400,", "number overflow"},
        {std::string(100'000, '[') + std::string(100'000, ']') + ",", "nested deeper"},
    };
    for (const auto& c : cases) {
        std::string text = whole;
        text.insert(text.find(row) + row.size(), c.put);
        // The unnamed stream is closed at the end of this statement, so the file is complete
        // before the check reads it.
        std::ofstream(dir / "text" / "strings.json", std::ios::trunc) << text;
        DataCheckRun r = runCheck(dir);
        EXPECT_EQ(r.status, 1) << c.reported << ":\n" << r.output.substr(0, 400);
        EXPECT_NE(r.output.find((dir / "text" / "strings.json").string() + " is not valid JSON"), std::string::npos)
            << r.output.substr(0, 400);
        EXPECT_NE(r.output.find(c.reported), std::string::npos) << r.output.substr(0, 400);
    }
}
