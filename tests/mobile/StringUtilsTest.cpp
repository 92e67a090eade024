/*
 * Pins down the string helpers by calling them with literal inputs and comparing the exact
 * results. The cases are independent of one another and need no fixture. Many of the expected
 * values are edge results that callers have to live with, such as an empty string passing as a
 * number or an empty array being read as one empty entry.
 */
#include <gtest/gtest.h>

#include <vector>

#include "mobile/StringUtils.h"
#include "platform/system/DebugConsole.h"

namespace {

TEST(StringUtilsTest, FormateReplacesArgumentByArgument) {
    const std::string query = "?ptid={0}&gid={1}&uid={2}";
    EXPECT_EQ(StringUtils::formate(query, 1020, 23184, 42), "?ptid=1020&gid=23184&uid=42");
    // With no third argument "{2}" stays in the text as it is.
    EXPECT_EQ(StringUtils::formate(query, 1020, 23184), "?ptid=1020&gid=23184&uid={2}");
    // Taken literally, also where a pattern language would see a group reference.
    EXPECT_EQ(StringUtils::formate("a={0}", std::string("$1 $& $$")), "a=$1 $& $$");
    EXPECT_EQ(StringUtils::formate("{0}{0}", "x"), "xx");
    EXPECT_EQ(StringUtils::formate("{0}|{1}", nullptr, 2.5), "null|2.5");
    // A placeholder inside an earlier argument is filled by a later one.
    EXPECT_EQ(StringUtils::formate("{0}", "{1}", "b"), "b");
}

TEST(StringUtilsTest, TrimAndEmptiness) {
    struct Case {
        const char *in, *trim, *valid;
    };
    // Trim also takes punctuation and non-Latin characters off both ends, but leaves the inner ",
    // " and the underscore alone. getValidString takes off just the outer spaces.
    const Case cases[] = {
        {"  hello, world!  ", "hello, world", "hello, world!"},
        {"...!?", "", "...!?"},
        {"\u4f60abc_\u4f60", "abc_", "\u4f60abc_\u4f60"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(StringUtils::Trim(c.in), c.trim);
        EXPECT_EQ(StringUtils::getValidString(c.in), c.valid);
    }
    EXPECT_FALSE(StringUtils::IsNullOrEmpty(std::string(" ")));
    EXPECT_TRUE(StringUtils::IsNullOrEmpty(std::string()));
    EXPECT_TRUE(StringUtils::IsNullOrEmpty(std::nullopt));
    EXPECT_EQ(StringUtils::Empty, "");
}

TEST(StringUtilsTest, CharacterClasses) {
    // No character fails the test, so an empty string passes. Callers that need a digit must check
    // for emptiness themselves.
    EXPECT_TRUE(StringUtils::isNumberString(""));
    EXPECT_TRUE(StringUtils::isNumberString("0123456789"));
    EXPECT_FALSE(StringUtils::isNumberString("12a"));
    EXPECT_TRUE(StringUtils::isAlphabetString("abcXYZ"));
    EXPECT_FALSE(StringUtils::isAlphabetString("ab1"));
    EXPECT_FALSE(StringUtils::isNumber("\u0663")); // other scripts' digits are not digits here
    std::vector<std::string> console;
    pf::DebugConsole::sink = [&](const std::string& s) { console.push_back(s); };
    EXPECT_TRUE(StringUtils::isAlphanumericString("ab12"));
    EXPECT_FALSE(StringUtils::isAlphanumericString("ab-1+"));
    // The check stops at the first character that does not fit: "-" is reported, the later "+" is
    // not.
    EXPECT_EQ(console, std::vector<std::string>{"-"});
}

TEST(StringUtilsTest, CrudeJsonReaders) {
    EXPECT_EQ(StringUtils::getJsonArray(R"(["a","b","c"])"), (std::vector<std::string>{"a", "b", "c"}));
    // The size cannot tell an empty array from one holding an empty string.
    EXPECT_EQ(StringUtils::getJsonArray("[]"), std::vector<std::string>{""});
    // The value keeps its quotes, and for "a:b:c" the part after the second colon is dropped.
    EXPECT_EQ(StringUtils::getJsonPairValue(R"("code":"100")"), std::optional<std::string>("\"100\""));
    EXPECT_EQ(StringUtils::getJsonPairValue("a:b:c"), std::optional<std::string>("b"));
    EXPECT_EQ(StringUtils::getJsonPairValue("no pair"), std::nullopt);
}

TEST(StringUtilsTest, StringEncodeByCharacterSet) {
    EXPECT_EQ(StringUtils::stringEncode("a b@*_+-./~", "utf-8"), "a%20b@*_+-./%7E");
    EXPECT_EQ(StringUtils::stringEncode("\u4e2d", "utf-8"), "%E4%B8%AD");
    EXPECT_EQ(StringUtils::stringEncode("\u4e2d", "gb2312"), "%D6%D0");
    // An unknown character set falls back to UTF-8, hence the same bytes as in the first case for
    // this character.
    EXPECT_EQ(StringUtils::stringEncode("\u4e2d", "no-such-charset"), "%E4%B8%AD");
}

TEST(StringUtilsTest, ObjectDump) {
    // The inner {"x", true} becomes an array and not a pair, because its elements are not
    // themselves pairs. That is why the dump numbers them 0 and 1.
    const nlohmann::json value = {{"a", 1}, {"b", {"x", true}}, {"c", nullptr}, {"d", 2.5}};
    EXPECT_EQ(StringUtils::getObjectString(value),
              "\n|__a=>1 (n)\n|__b=>\n|__|__0=>x (s)\n|__|__1=>true (b)\n|__c=>null (e)\n|__d=>2.5 (n)\n");
}

} // namespace
