/*
 * Feeds the JSON reader generated texts at and beyond its nesting limit, with broken syntax and
 * numbers out of range. The strict calls must refuse the whole text and give a reason, while the
 * reading meant for stores drops the members that are too deep and names them. Accepted texts are
 * dumped again and compared with what went in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/storage/JsonText.h"

namespace {

// arrays(2) is "[[]]".
std::string arrays(int depth) { return std::string(size_t(depth), '[') + std::string(size_t(depth), ']'); }

// objects(2) is {"a":{"a":0}}; the 0 in the middle adds no level.
std::string objects(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "{\"a\":";
    return text + "0" + std::string(size_t(depth), '}');
}

TEST(JsonText, RefusesBadSyntaxNumbersOutOfRangeAndDeepNestingWithTheReason) {
    struct Case {
        std::string text;
        const char* reason;
    };
    // 1e400 is valid syntax but beyond a double, which ends near 1.8e308. The reasons spell out
    // 64, so a change of maxDepth has to change them too.
    const Case cases[] = {
        {"{", "parse error"},
        {"[1e400]", "number overflow"},
        {"{\"a\":-1e400}", "number overflow"},
        {"[1] 2", "parse error"},
        {arrays(pf::JsonText::maxDepth + 1), "nested deeper than 64"},
        {objects(pf::JsonText::maxDepth + 1), "nested deeper than 64"},
        {arrays(400'000), "nested deeper than 64"},
        {"{\"x\":" + objects(100'000) + "}", "nested deeper than 64"},
    };
    for (const Case& c : cases) {
        // Cut short because the longest text has 800,000 characters.
        SCOPED_TRACE(c.text.substr(0, 40));
        std::string why;
        EXPECT_FALSE(pf::JsonText::read(c.text, &why));
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
        // The same text is refused for the other JSON type as well, and `parse` throws where
        // `read` returns nothing.
        EXPECT_FALSE(pf::JsonText::read<nlohmann::ordered_json>(c.text));
        EXPECT_THROW(pf::JsonText::parse(c.text), pf::JsonText::Error);
    }
    // As deep as allowed, and what is read is what was written.
    EXPECT_EQ(pf::JsonText::parse(arrays(pf::JsonText::maxDepth)).dump(), arrays(pf::JsonText::maxDepth));
    EXPECT_EQ(pf::JsonText::parse(objects(pf::JsonText::maxDepth)).dump(), objects(pf::JsonText::maxDepth));
    // "b" before "a" shows that the member order is kept; the default type would sort them.
    EXPECT_EQ(pf::JsonText::parse<nlohmann::ordered_json>(R"({"b":1,"a":[2,{"c":null}]})").dump(),
              R"({"b":1,"a":[2,{"c":null}]})");
}

// Stores keep their other members: only the deep ones go, and only members of a top-level object.
TEST(JsonText, StoresLeaveOutOnlyTheMembersNestedTooDeeply) {
    // The limit applies to each member's value, without the enclosing object: "edge" is exactly 64
    // deep and stays, while the first "deep" has an object and an array around its 64, which makes
    // 66.
    const int most = pf::JsonText::maxDepth;
    std::vector<std::string> dropped;
    auto read = pf::JsonText::readLeavingOutDeepMembers(
        "{\"a\":1,\"deep\":{\"x\":[1," + arrays(most) + "],\"y\":2},\"edge\":" + arrays(most) +
            ",\"deeper\":" + objects(100'000) + ",\"deep\":3,\"b\":[true]}",
        dropped);
    ASSERT_TRUE(read);
    // A later member of the same name is its value, as the parser keeps the last.
    EXPECT_EQ(read->dump(), "{\"a\":1,\"b\":[true],\"deep\":3,\"edge\":" + arrays(most) + "}");
    // Listed in the order of the text. "deep" is named although its later value 3 was kept.
    EXPECT_EQ(dropped, (std::vector<std::string>{"deep", "deeper"}));

    // A top-level array has no members to leave out, so depth makes it fail as a whole, as do an
    // overflow and broken syntax.
    for (const std::string& text : {arrays(most + 2), std::string("{\"a\":1e400}"), std::string("{")}) {
        dropped.clear();
        std::string why;
        EXPECT_FALSE(pf::JsonText::readLeavingOutDeepMembers(text, dropped, &why)) << text.substr(0, 40);
        EXPECT_FALSE(why.empty());
    }
}

} // namespace
