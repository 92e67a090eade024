/*
 * Checks how the settings file is loaded when its text is broken and when it is nested as deeply
 * as still allowed. Each case is written to disk, reload() reads it, and the outcome shows in
 * data(), in text() with its fallback, and in the notices.
 */
#include <gtest/gtest.h>

#include <string>

#include "TempDir.h"
#include "core/SettingsFile.h"
#include "platform/storage/Files.h"
#include "platform/storage/LocalStore.h"
#include "platform/system/Notices.h"

namespace {

// A settings file the game cannot read, for whatever reason, is named once and every default applies.
TEST(SettingsFile, AnUnreadableFileIsNamedAndEveryDefaultApplies) {
    TempDir dir;
    pf::LocalStore::setBaseDir(dir.path);
    const auto path = dir.path / SettingsFile::FILE_NAME;
    // The cases are an object that breaks off, a number too large for a double, and 100,000 nested
    // arrays. All three contain the link, so getting "default" shows that nothing is taken from a
    // rejected file.
    const std::string cases[] = {
        R"({"links": {"vespinGames": "https://example.org/")",
        R"({"links": {"vespinGames": "https://example.org/"}, "platform": {"standIn": {"minorPlaySeconds": 1e400}}})",
        R"({"links": {"vespinGames": "https://example.org/"}, "notes": )" + std::string(100'000, '[') +
            std::string(100'000, ']') + "}",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 80));
        ASSERT_TRUE(pf::writeFileAtomically(path, text));
        // Cleared in each round, so the single notice counted below belongs to this case.
        pf::Notices::reset();
        SettingsFile::reload();
        EXPECT_EQ(SettingsFile::data(), nlohmann::json::object());
        EXPECT_EQ(SettingsFile::text("links.vespinGames", "default"), "default");
        ASSERT_EQ(pf::Notices::pending().size(), 1u);
        EXPECT_NE(pf::Notices::pending()[0].find(path.string() + " cannot be read"), std::string::npos);
    }
    // As deep as a store may be is read.
    ASSERT_TRUE(pf::writeFileAtomically(
        path, R"({"links": {"vespinGames": "https://example.org/"}, "notes": )" + std::string(62, '[') +
                  std::string(62, ']') + "}"));
    pf::Notices::reset();
    SettingsFile::reload();
    EXPECT_EQ(SettingsFile::text("links.vespinGames"), "https://example.org/");
    EXPECT_TRUE(pf::Notices::pending().empty());
    SettingsFile::reload();
    pf::Notices::reset();
}

} // namespace
