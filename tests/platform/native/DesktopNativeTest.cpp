/*
 * Calls DesktopNative by method name with a list of arguments and checks the values, errors and
 * events that come back. What a desktop has no source for is supplied through static members: the
 * installed apps, the activity handlers and the background query. These and the LocalStore
 * directory are shared by all instances, so the fixture resets them around each test. Answers that
 * come later arrive through onStatus as a name and a text.
 */
#include <gtest/gtest.h>

#include <regex>

#include "TempDir.h"
#include "platform/native/DesktopNative.h"
#include "platform/storage/LocalStore.h"
#include "platform/system/Notices.h"

namespace {

using pf::DesktopNative;
using pf::NativeValue;

class DesktopNativeTest : public ::testing::Test {
protected:
    TempDir dir;
    void SetUp() override {
        pf::LocalStore::setBaseDir(dir.path);
        pf::LocalStore::closeAll();
        DesktopNative::reset();
    }
    // Handlers set by a test capture its locals and must not stay registered. The stores are
    // closed while dir still exists, as members are destroyed only after TearDown.
    void TearDown() override {
        DesktopNative::reset();
        pf::LocalStore::closeAll();
    }
};

TEST_F(DesktopNativeTest, TheDeviceIdIsARandomUuidKeptAcrossStarts) {
    std::string first;
    {
        DesktopNative native;
        first = pf::nativeText(native.call("GetDeviceId", {}));
        // The form of a version 4 UUID in lower case: the third group starts with 4, the fourth
        // with 8, 9, a or b.
        EXPECT_TRUE(std::regex_match(first, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
        EXPECT_EQ(pf::nativeText(native.call("GetDeviceId", {})), first);
    }
    // Plays the restart: with the stores closed, the second instance has to read the id back from
    // the directory.
    pf::LocalStore::closeAll();
    DesktopNative again;
    EXPECT_EQ(pf::nativeText(again.call("GetDeviceId", {})), first);
}

TEST_F(DesktopNativeTest, InstalledAppsAndTheirVersions) {
    DesktopNative::installed["com.vantor.qimbo"] = 252;
    DesktopNative native;
    EXPECT_TRUE(pf::nativeBool(native.call("CheckApkInstall", {std::string("com.vantor.qimbo")})));
    EXPECT_FALSE(pf::nativeBool(native.call("CheckApkInstall", {std::string("com.other")})));
    EXPECT_EQ(pf::nativeInt(native.call("CheckApkVersion", {std::string("com.vantor.qimbo")})), 252);
    // An app that is not in the table makes the install check answer false, but the version check
    // throws, as there is no number to return.
    EXPECT_THROW(native.call("CheckApkVersion", {std::string("com.other")}), pf::NativeError);
    EXPECT_THROW(native.call("GetIMEID", {}), pf::NativeError);
}

TEST_F(DesktopNativeTest, AnActivityAnswersOnceWithTheResultEvent) {
    std::function<void(const std::string&)> reply;
    DesktopNative::ActivityStart seen;
    // The key is package and activity joined by a slash, from the first two arguments of
    // ActiveActivity; the other two reach the handler as requestCode and extraInfo.
    DesktopNative::activities["com.vantor.qimbo/Login"] = [&](DesktopNative::ActivityStart s) {
        // Copied before s is moved from, since the move leaves s.reply in an unspecified state.
        reply = s.reply;
        seen = std::move(s);
    };
    DesktopNative native;
    std::vector<std::pair<std::string, std::string>> events;
    native.onStatus = [&](const std::string& c, const std::string& l) { events.emplace_back(c, l); };
    native.call("ActiveActivity", {std::string("com.vantor.qimbo"), std::string("Login"), 2002, std::string("a;b;s")});
    EXPECT_EQ(seen.requestCode, 2002);
    EXPECT_EQ(seen.extraInfo, "a;b;s");
    // The call itself raises no event; the answer comes when reply is called, here after the call
    // has returned.
    EXPECT_TRUE(events.empty());
    reply("result");
    reply("again");
    EXPECT_EQ(events, (std::vector<std::pair<std::string, std::string>>{{"onActivityResult", "result"}}));
    EXPECT_THROW(native.call("ActiveActivity", {std::string("com.vantor.qimbo"), std::string("Nope"), 1, std::string()}),
                 pf::NativeError);
}

TEST_F(DesktopNativeTest, ALateReplyAfterTheContextIsGoneIsDropped) {
    std::function<void(const std::string&)> reply;
    DesktopNative::activities["p/a"] = [&](DesktopNative::ActivityStart s) { reply = s.reply; };
    {
        DesktopNative native;
        native.call("ActiveActivity", {std::string("p"), std::string("a"), 1, std::string()});
    }
    // The instance that started the activity is destroyed, while this copy of reply lives on;
    // calling it must not reach into the dead object.
    EXPECT_NO_THROW(reply("late"));
}

TEST_F(DesktopNativeTest, ToastAndBackground) {
    pf::Notices::reset();
    bool back = true;
    // Asked anew at each CheckBackground call; back is captured by reference, so changing it
    // changes the next answer.
    DesktopNative::background = [&] { return back; };
    DesktopNative native;
    native.call("ShowToastMessage", {std::string("saved")});
    EXPECT_EQ(pf::Notices::take(), std::vector<std::string>{"saved"});
    EXPECT_TRUE(pf::nativeBool(native.call("CheckBackground", {})));
    back = false;
    EXPECT_FALSE(pf::nativeBool(native.call("CheckBackground", {})));
}

} // namespace
