/*
 * Checks how outside addresses are loaded from the settings file and handed to the system's
 * opener. Links::load reads the "links" object through SettingsFile, and openLink filters an
 * address before passing it to Links::spawn. The fixture replaces spawn with a recorder, so no
 * program is started. Settings are cached, so a rewritten file counts only after
 * SettingsFile::reload.
 */
#include "progression/Links.h"

#include <gtest/gtest.h>

#include <fstream>

#include "TempDir.h"
#include "core/SettingsFile.h"
#include "platform/storage/LocalStore.h"
#include "platform/system/Notices.h"

namespace {

class LinksTest : public ::testing::Test {
protected:
    TempDir dir;
    std::vector<std::vector<std::string>> spawned;

    void SetUp() override {
        pf::LocalStore::setBaseDir(dir.path);
        pf::Notices::reset();
        SettingsFile::reload();
        // The recorder captures this fixture, so TearDown must remove it before the fixture is
        // destroyed.
        Links::spawn = [this](const std::vector<std::string>& args) {
            spawned.push_back(args);
            return true;
        };
    }
    void TearDown() override {
        Links::spawn = nullptr;
        SettingsFile::reload();
        pf::Notices::reset();
    }
    void writeSettings(const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // reload reads it.
        std::ofstream(dir.path / SettingsFile::FILE_NAME) << text;
        SettingsFile::reload();
    }
};

TEST_F(LinksTest, OnlyHttpAndHttpsAddressesReachTheOpenerAsOneArgument) {
    struct Case {
        std::string address;
        bool opened;
    };
    const Case cases[] = {
        {"https://example.org/games", true},
        {"HTTP://example.org/", true},
        {"https://example.org/a;b&c=$(reboot)", true}, // handed over as it stands, no shell sees it
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"https://", false},
        {"https:///path", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--x", false},
        {"ftp://example.org/", false},
    };
    // Refused addresses must cause no spawn at all. Accepted ones arrive unchanged as a single
    // argument after the program name.
    for (const Case& c : cases) {
        spawned.clear();
        Links::openLink(c.address);
        ASSERT_EQ(spawned.size(), c.opened ? 1u : 0u) << c.address;
        if (c.opened) {
            EXPECT_EQ(spawned[0], (std::vector<std::string>{"xdg-open", c.address}));
        }
    }
}

TEST_F(LinksTest, AFailingOpenerIsSwallowed) {
    // Even an exception from spawn must not escape into the game.
    Links::spawn = [](const std::vector<std::string>&) -> bool { throw std::runtime_error("no opener"); };
    EXPECT_NO_THROW(Links::openLink("https://example.org/"));
}

TEST_F(LinksTest, AddressesComeFromTheSettingsFileAndPortalPagesCarryTheReferral) {
    Links::load();
    EXPECT_TRUE(Links::vespinGames.empty());
    EXPECT_TRUE(Links::torvasse2.empty());
    writeSettings(R"({"links": {"vespinGames": "https://portal.example/maker",
                                "brodinTwitter": "https://micro.example/maker", "torvasse2": 7}})");
    Links::load();
    // The portal address gains a slash and the referral query; the other address stays as written.
    EXPECT_EQ(Links::vespinGames, "https://portal.example/maker/?haref=torvasse2&src=spon&cm=torvasse2");
    EXPECT_EQ(Links::brodinTwitter, "https://micro.example/maker");
    EXPECT_TRUE(Links::torvasse2.empty()); // not a text: its default
    EXPECT_TRUE(pf::Notices::pending().empty());
}

TEST_F(LinksTest, AMalformedSettingsFileIsReportedByNameAndTheDefaultsApply) {
    // The first text is cut off in the middle, the second is valid JSON but not an object. Both
    // must give exactly one notice, so the notices are cleared on each pass.
    for (const char* text : {"{\"links\": {\"vespinGames\": \"https://x.example\"", "[1, 2]"}) {
        pf::Notices::reset();
        writeSettings(text);
        Links::load();
        EXPECT_TRUE(Links::vespinGames.empty());
        ASSERT_EQ(pf::Notices::pending().size(), 1u);
        EXPECT_NE(pf::Notices::pending()[0].find("settings.json"), std::string::npos);
    }
}

} // namespace
