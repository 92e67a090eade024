#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "mobile/StandInFixture.h"

namespace {

using Host = PlatformSettings::Host;
using Secret = PlatformSettings::Secret;

class PlatformSettingsTest : public StandInFixture {
protected:
    // The stream is a temporary, closed at the end of its statement, so the file is complete
    // before it is read. The file is reloaded first and the platform's settings after it, since
    // they are built from it.
    void writeSettings(const std::string& json) {
        std::ofstream(dir.path / SettingsFile::FILE_NAME) << json;
        SettingsFile::reload();
        PlatformSettings::reload();
    }
};

TEST_F(PlatformSettingsTest, DefaultHostsAreTheStandInWithThisRunsOwnSecrets) {
    ASSERT_TRUE(PlatformSettings::usesStandIn());
    const std::string base = server().baseUrl();
    for (Host h : {Host::ActivityApi, Host::HeartbeatApi, Host::PolicyPages, Host::MobileSite, Host::ProbeSite,
                   Host::OwnServer, Host::ObjectStorage})
        EXPECT_EQ(PlatformSettings::address(h), base);
    EXPECT_EQ(PlatformSettings::hostName(Host::OwnServer), server().host());
    struct Shape {
        Secret secret;
        const char* pattern;
    };
    const Shape shapes[] = {{Secret::VersionToken, "[A-Za-z0-9]{16}"}, {Secret::Request, "[A-Za-z0-9]{6}"},
                            {Secret::SignInfo, "[0-9a-f]{32}"},         {Secret::StorageKeyId, "[A-Za-z0-9]{24}"},
                            {Secret::StorageKeySecret, "[A-Za-z0-9]{30}"}, {Secret::DefaultPassword, ""}};
    // regex_match must cover the whole text, so {16} means exactly sixteen characters.
    for (const Shape& s : shapes) EXPECT_TRUE(std::regex_match(PlatformSettings::secret(s.secret), std::regex(s.pattern)));
    // Copied before the reload, which draws new secrets.
    const std::string token = PlatformSettings::secret(Secret::VersionToken);
    PlatformSettings::reload();
    EXPECT_NE(PlatformSettings::secret(Secret::VersionToken), token);
    EXPECT_EQ(PlatformSettings::platformAppVersion(), 252);
}

TEST_F(PlatformSettingsTest, ConfiguredHostsDefaultToHttpsAndReadTheirSecrets) {
    writeSettings(R"({"platform": {
        "hosts": {"activityApi": "api.example.org", "heartbeatApi": "hb.example.org:8443", "probeSite": "probe.example.org"},
        "schemes": {"probeSite": "http", "heartbeatApi": "javascript"},
        "secrets": {"versionToken": "0123456789abcdef", "signInfo": "s"},
        "loginActivityClass": "LoginActivity2", "platformAppVersion": 260}})");
    EXPECT_FALSE(PlatformSettings::usesStandIn());
    EXPECT_EQ(PlatformSettings::address(Host::ActivityApi), "https://api.example.org");
    EXPECT_EQ(PlatformSettings::address(Host::HeartbeatApi), "https://hb.example.org:8443");
    EXPECT_EQ(PlatformSettings::address(Host::ProbeSite), "http://probe.example.org");
    EXPECT_EQ(PlatformSettings::address(Host::PolicyPages), "");
    EXPECT_EQ(PlatformSettings::secret(Secret::VersionToken), "0123456789abcdef");
    EXPECT_EQ(PlatformSettings::secret(Secret::Request), "");
    EXPECT_EQ(PlatformSettings::loginActivityClass(), "LoginActivity2");
    EXPECT_EQ(PlatformSettings::platformAppVersion(), 260);
}

} // namespace
