/*
 * Checks where game data is looked up and what is printed when a file there is missing or
 * malformed. Each test points TORVASSE2_DATA at a fixed path or at a temporary folder it fills,
 * then calls loaders that find their files through that variable. The order matters: the variable
 * must be set before the loader or path function runs. The environment belongs to the whole
 * process, so the fixture saves the variable before a test and restores it afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "TempDir.h"
#include "core/Effects.h"
#include "core/Keys.h"
#include "platform/input/ActionBinder.h"
#include "platform/particles/ParticleConfig.h"
#include "platform/system/DataDir.h"
#include "platform/system/Notices.h"
#include "spawning/Formations.h"
#include "text/Dialogue.h"
#include "text/TextData.h"

namespace {

// Sets TORVASSE2_DATA (or clears it) for one test, and puts back what was there.
class DataDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Copied into a string because a later setenv may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv("TORVASSE2_DATA")) saved_ = old;
    }
    void TearDown() override {
        // A variable that was unset is removed again, not set to an empty string.
        if (saved_)
            setenv("TORVASSE2_DATA", saved_->c_str(), 1);
        else
            unsetenv("TORVASSE2_DATA");
    }
    static void use(const char* value) {
        // Null unsets the variable while "" sets it to an empty value, so a test can try both.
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
    // The expected folder changes between cases within one process, so a path remembered from the
    // first call would fail on the third case.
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
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is read.
    std::ofstream(dir.path / "text" / "strings.json")
        << R"({"rows": {"trialRow": ["试", "Trial", "Prueba", "Teste", "Versuch", "Essai"]}})";
    use(dir.path.c_str());
    const TextData data = TextData::read(TextData::defaultPath());
    ASSERT_TRUE(data.readable);
    ASSERT_EQ(data.rows.size(), 1u);
    EXPECT_EQ(data.rows[0].key, "trialRow");
    EXPECT_EQ(data.rows[0].entries[1], "Trial");
}

// A particle configuration that cannot be read is named on standard error with the reason; its stand-in is
// used as before. A sound one is used and nothing is said.
TEST_F(DataDirTest, AnUnreadableParticleConfigurationIsNamedWithItsReason) {
    TempDir dir;
    const auto folder = dir.path / "particles";
    std::filesystem::create_directories(folder);
    // Torn.pex never closes its root element, Short.pex is well formed but lacks the life span,
    // and Gone.pex in the table below is deliberately never written.
    std::ofstream(folder / "Torn.pex") << "<particleEmitterConfig><maxParticles value=\"12\"/>";
    std::ofstream(folder / "Short.pex") << "<particleEmitterConfig><maxParticles value=\"12\"/></particleEmitterConfig>";
    std::ofstream(folder / "Sound.pex")
        << "<particleEmitterConfig><maxParticles value=\"12\"/><particleLifeSpan value=\"2\"/></particleEmitterConfig>";
    use(dir.path.c_str());
    pf::ParticleConfig standIn;
    standIn.maxParticles = 7;
    struct Case {
        const char* file;
        const char* reason; // null: read
    } const cases[] = {
        {"Torn.pex", "not valid XML ("},
        {"Short.pex", "missing <particleLifeSpan>"},
        {"Gone.pex", "cannot be read"},
        {"Sound.pex", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // GoogleTest allows one stderr capture at a time, so each pass fetches its text, which
        // ends the capture, before the next begins.
        testing::internal::CaptureStderr();
        const pf::ParticleConfig config = Effects::readConfig(c.file, standIn);
        const std::string said = testing::internal::GetCapturedStderr();
        if (!c.reason) {
            EXPECT_EQ(config.maxParticles, 12);
            EXPECT_EQ(said, "");
            continue;
        }
        EXPECT_EQ(config.maxParticles, 7);
        // Only the start of the reason is compared: "not valid XML (" leaves the detail after the
        // bracket free.
        EXPECT_NE(said.find((folder / c.file).string() + ": " + c.reason), std::string::npos) << said;
    }
}

// A controller map that cannot be used is named on standard error with the reason; the game goes on with
// no controller mapped, as before.
TEST_F(DataDirTest, AnUnusableControllerMapIsNamedWithItsReason) {
    struct Case {
        const char* text; // null: no file
        const char* reason;
    } const cases[] = {
        {"{\"platforms\": [", "not valid JSON ("},
        {"{\"platforms\": {}}", "the mapping table needs an object with a \"platforms\" list"},
        {R"({"platforms":[{"controllers":[{"name":"*","buttons":{"nosuch":"ACTION_DOWN"}}]}]})",
         "*: unknown raw control \"nosuch\""},
        {nullptr, "cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(no file)");
        TempDir dir;
        const auto file = dir.path / "controllers.json";
        if (c.text) std::ofstream(file) << c.text;
        use(dir.path.c_str());
        pf::Notices::reset();
        testing::internal::CaptureStderr();
        Keys::init();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(file.string() + ": " + c.reason), std::string::npos) << said;
        // An assertion, not an expectation, because the binder is dereferenced next: a bad map
        // must still leave one in place.
        ASSERT_TRUE(Keys::binder);
        Keys::binder->os = "Linux";
        // Even the third map, whose controller name is "*", gives -1: its one unknown control
        // leaves nothing mapped.
        EXPECT_EQ(Keys::binder->connect(1, "Xbox Series X Controller"), -1);
        Keys::reset();
        pf::Notices::reset();
    }
}

} // namespace
