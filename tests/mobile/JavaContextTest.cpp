/*
 * Checks the wrapper around the native extension by letting it open a scripted fake in place of
 * the device. Constructing a JavaContext runs the installed opener, which creates the fake and
 * records it; operations then go through to the fake, where the tests read back function names and
 * arguments. Answers and failures are set on the fake after construction and before the call they
 * concern. Status events travel the other way, from the fake to the listeners.
 */
#include <gtest/gtest.h>

#include "mobile/FakeNative.h"
#include "mobile/JavaContext.h"
#include "platform/system/DebugConsole.h"

namespace {

using pf::NativeValue;

class JavaContextTest : public ::testing::Test {
protected:
    // Installing also resets the open count to zero. No fake is created yet; that happens when a
    // JavaContext opens its context.
    void SetUp() override { FakeNative::install(); }
    // Valid only once a JavaContext has opened its context through the installed opener, and while
    // that context lives.
    FakeNative& fake() { return *FakeNative::installed(); }
};

TEST_F(JavaContextTest, OpensTheExtensionByIdAndType) {
    std::string id, type;
    // This opener replaces the fixture's to capture what it is asked for. It does not record its
    // fake, so fake() must not be used in this test.
    pf::NativeExtension::opener = [&](const std::string& i, const std::string& t) -> std::unique_ptr<pf::NativeContext> {
        id = i;
        type = t;
        return std::make_unique<FakeNative>();
    };
    JavaContext java;
    EXPECT_EQ(id, "com.verify.ane");
    EXPECT_EQ(type, "JavaAne");
}

TEST_F(JavaContextTest, FailedNativeCallsGiveTheirDefaults) {
    JavaContext java;
    for (const char* f : {"GetDeviceId", "CheckApkInstall", "CheckApkVersion", "ActiveActivity", "CheckBackground",
                          "GetGUID", "RsaEncrypt"})
        fake().failing.insert(f);
    std::vector<std::string> console;
    pf::DebugConsole::sink = [&](const std::string& s) { console.push_back(s); };
    EXPECT_EQ(java.getDeviceId(), "");
    EXPECT_FALSE(java.checkApkInstall("com.vantor.qimbo"));
    EXPECT_EQ(java.checkApkVersion("com.vantor.qimbo"), -1);
    EXPECT_NO_THROW(java.activeActivity("p", "a", 2002, "x"));
    EXPECT_TRUE(java.checkBackground(true));
    EXPECT_EQ(java.getGUID(), "");
    EXPECT_EQ(java.rsaEncrypt("m", "k"), "");
    // One console line for each of the seven failed calls, including activeActivity, which has no
    // result to default.
    EXPECT_EQ(console.size(), 7u);
    // Operations without a default let the failure through.
    fake().failing.insert("ShowToastMessage");
    EXPECT_THROW(java.showToastMessage("hi"), pf::NativeError);
}

TEST_F(JavaContextTest, ResultsAndArgumentsAsTheNativeSideSeesThem) {
    JavaContext java;
    fake().answers["GetDeviceId"] = std::string("a-b-c");
    fake().answers["CheckApkInstall"] = true;
    fake().answers["CheckApkVersion"] = 252;
    EXPECT_EQ(java.getDeviceId(), "a-b-c");
    EXPECT_TRUE(java.checkApkInstall("com.vantor.qimbo"));
    EXPECT_EQ(java.checkApkVersion("com.vantor.qimbo"), 252);
    java.activeActivity("com.vantor.qimbo", "Login", 2002, "k;v;s");
    java.rsaEncrypt("msg", "");
    java.rsaDecrypt("msg", "key");
    const auto& c = fake().calls;
    // The indexes below follow the order of the calls above: 0 to 2 are the queries, 3 the
    // activity, 4 and 5 the RSA calls. The assert stops the test before a missing entry could be
    // read.
    ASSERT_EQ(c.size(), 6u);
    EXPECT_EQ(c[1].args, (std::vector<NativeValue>{std::string("com.vantor.qimbo")}));
    EXPECT_EQ(c[3].function, "ActiveActivity");
    EXPECT_EQ(c[3].args, (std::vector<NativeValue>{std::string("com.vantor.qimbo"), std::string("Login"), 2002, std::string("k;v;s")}));
    // An empty key is left out of the arguments rather than passed as an empty string.
    EXPECT_EQ(c[4].args, (std::vector<NativeValue>{std::string("msg")}));
    EXPECT_EQ(c[5].args, (std::vector<NativeValue>{std::string("msg"), std::string("key")}));
}

TEST_F(JavaContextTest, AlertDialogPassesLabelsUpToTheLastNonEmptyOne) {
    JavaContext java;
    const NativeValue none{};
    struct Case {
        std::optional<std::string> b1, b2, b3;
        std::vector<NativeValue> labels;
    };
    // Trailing labels that are absent or empty are cut, while gaps before a real label are kept as
    // empty values so that it stays in its position: only "c" as third label gives two empties and
    // then "c". With no labels at all, just the four fixed arguments are sent.
    const Case cases[] = {
        {std::nullopt, std::nullopt, std::string("c"), {none, none, std::string("c")}},
        {std::string("a"), std::string(""), std::nullopt, {std::string("a")}},
        {std::string("a"), std::string("b"), std::string(""), {std::string("a"), std::string("b")}},
        {std::nullopt, std::nullopt, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        // The fake keeps adding to its record, so it is cleared to leave this row's call at index
        // 0.
        fake().calls.clear();
        java.alertDialog("t", "title", "msg", true, c.b1, c.b2, c.b3);
        ASSERT_EQ(fake().calls.size(), 1u);
        std::vector<NativeValue> want{std::string("t"), std::string("title"), std::string("msg"), true};
        want.insert(want.end(), c.labels.begin(), c.labels.end());
        EXPECT_EQ(fake().calls[0].args, want);
    }
}

TEST_F(JavaContextTest, StatusEventsReachEveryListenerUnchanged) {
    JavaContext java;
    std::vector<std::pair<std::string, std::string>> a, b;
    java.addStatusListener([&](const std::string& code, const std::string& level) { a.emplace_back(code, level); });
    // The returned id is what removes this listener later, so the second event reaches only the
    // first one.
    const int second = java.addStatusListener([&](const std::string& code, const std::string& level) { b.emplace_back(code, level); });
    fake().emit("onActivityResult", "2002|code=100;id=42;");
    java.removeStatusListener(second);
    fake().emit("other", "");
    // The level text arrives whole, with its separators unparsed.
    EXPECT_EQ(a, (std::vector<std::pair<std::string, std::string>>{{"onActivityResult", "2002|code=100;id=42;"}, {"other", ""}}));
    EXPECT_EQ(b.size(), 1u);
}

TEST_F(JavaContextTest, AContextThatCannotOpenFailsConstruction) {
    pf::NativeExtension::opener = nullptr;
    EXPECT_THROW(JavaContext{}, pf::NativeError);
    // An opener that returns null must fail in the same way as having no opener.
    pf::NativeExtension::opener = [](const std::string&, const std::string&) { return std::unique_ptr<pf::NativeContext>(); };
    EXPECT_THROW(JavaContext{}, pf::NativeError);
}

TEST_F(JavaContextTest, DisposedContextIsOpenedAgainByTheNextOperation) {
    JavaContext java;
    java.disposeContext();
    // Still the opening made by the constructor; disposing does not reopen by itself.
    EXPECT_EQ(FakeNative::opens(), 1);
    java.getDeviceId();
    EXPECT_EQ(FakeNative::opens(), 2);
    // fake() now means the second fake, whose record began empty, so the one call shows that the
    // operation ran on the new context.
    EXPECT_EQ(fake().calls.size(), 1u);
}

} // namespace
