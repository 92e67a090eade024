#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "TempDir.h"
#include "platform/system/DataDir.h"
#include "spawning/Formations.h"
#include "text/Dialogue.h"
#include "text/TextData.h"

namespace {

// Sets TORVASSE2_DATA (or clears it) for one test, and puts back what was there.
class DataDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* old = std::getenv("TORVASSE2_DATA")) saved_ = old;
    }
    void TearDown() override {
        if (saved_)
            setenv("TORVASSE2_DATA", saved_->c_str(), 1);
        else
            unsetenv("TORVASSE2_DATA");
    }
    static void use(const char* value) {
        if (value)
            setenv("TORVASSE2_DATA", value, 1);
        else
            unsetenv("TORVASSE2_DATA");
    }

private:
    std::optional<std::string> saved_;
};

TEST_F(DataDirTest, TheEnvironmentNamesTheFolderAndTheBuiltInOneStaysTheDefault) {
    struct Case {
        const char* value;
        std::string expected;
    } cases[] = {
        {nullptr, TORVASSE2_DATA_DIR},
        {"", TORVASSE2_DATA_DIR},
        {"/tmp/trial-data", "/tmp/trial-data"},
    };
    for (const Case& c : cases) {
        use(c.value);
        EXPECT_EQ(pf::dataDir(), c.expected) << (c.value ? c.value : "(unset)");
        EXPECT_EQ(TextData::defaultPath(), c.expected + "/text/strings.json");
        EXPECT_EQ(Formations::defaultPath(), c.expected + "/formations.json");
        EXPECT_EQ(Dialogue::defaultDataDir(), c.expected);
    }
}

TEST_F(DataDirTest, TheTextTableIsReadFromTheNamedFolder) {
    TempDir dir;
    std::filesystem::create_directories(dir.path / "text");
    std::ofstream(dir.path / "text" / "strings.json")
        << R"({"rows": {"trialRow": ["试", "Trial", "Prueba", "Teste", "Versuch", "Essai"]}})";
    use(dir.path.c_str());
    const TextData data = TextData::read(TextData::defaultPath());
    ASSERT_TRUE(data.readable);
    ASSERT_EQ(data.rows.size(), 1u);
    EXPECT_EQ(data.rows[0].key, "trialRow");
    EXPECT_EQ(data.rows[0].entries[1], "Trial");
}

} // namespace
