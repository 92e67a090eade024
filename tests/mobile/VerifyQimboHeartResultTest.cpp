// The heartbeat reply records: the loose construction rule and the queries.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "mobile/VerifyQimboHeartResult.h"

using json = nlohmann::json;

// Null, an empty object, a string and an empty array all reach the same defaults: integers are 0
// and optional members are absent. The queries must therefore work on a record that holds nothing,
// and getCountdownPop answers with a null pointer.
TEST(HeartResultTest, AReplyWithoutResultGivesTheEmptyRecord) {
    for (const json& value : {json(), json::object(), json("text"), json::array()}) {
        SCOPED_TRACE(value.dump());
        const VerifyQimboHeartResult r(value);
        EXPECT_EQ(r.interval, 0);
        EXPECT_FALSE(r.token);
        EXPECT_EQ(r.idcard_status, 0);
        EXPECT_FALSE(r.pop_config);
        EXPECT_FALSE(r.countdownArray);
        EXPECT_FALSE(r.other_popups);
        EXPECT_FALSE(r.offline);
        EXPECT_FALSE(r.hasPopConfig());
        EXPECT_FALSE(r.hasCountdown());
        EXPECT_EQ(r.getCountdownPop(0), nullptr);
    }
}

// Fractions are cut toward zero, so 30.9 gives 30 and -30.9 gives -30. Numeric text may have
// spaces around it or a fraction. Text that is no number, true, an object and null give 0, and
// 1e30 is held at the int maximum, 2147483647.
TEST(HeartResultTest, IntegerFieldsConvertLoosely) {
    const struct {
        json value;
        int expected;
    } cases[] = {
        {30, 30}, {"30", 30}, {30.9, 30}, {-30.9, -30}, {" 45 ", 45}, {"30.9", 30}, {"abc", 0},
        {"", 0},  {true, 0},  {json::object(), 0},      {nullptr, 0},  {1e30, 2147483647},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.dump());
        EXPECT_EQ(VerifyQimboHeartResult(json{{"interval", c.value}}).interval, c.expected);
    }
}

// The test is equality with one, not truthiness: 2 and "2" are false although neither is zero.
// Here true counts as 1, whereas for an integer field such as interval it converts to 0.
TEST(HeartResultTest, OnlyFirstIsLooselyEqualToOne) {
    const struct {
        json value;
        bool expected;
    } cases[] = {
        {1, true}, {"1", true}, {true, true}, {1.0, true}, {2, false}, {0, false}, {"2", false}, {false, false},
        {nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.dump());
        EXPECT_EQ(VerifyQimboHeartPopup(json{{"only_first", c.value}}).only_first, c.expected);
    }
    // A missing key has to read as false too, the same as an explicit null.
    EXPECT_FALSE(VerifyQimboHeartPopup(json::object()).only_first);
}

TEST(HeartResultTest, ListsAreBuiltOnlyFromNonEmptyLists) {
    // An empty object in place of the list is also treated as no list, so callers see one absent
    // state instead of absent and empty.
    const VerifyQimboHeartResult empty(json{{"countdown", json::array()}, {"pop_config", json::object()}});
    EXPECT_FALSE(empty.countdownArray);
    EXPECT_FALSE(empty.pop_config);
    for (int s : {0, 1, 60}) EXPECT_EQ(empty.getCountdownPop(s), nullptr);

    // Tips are taken as they come: an empty list stays an empty list.
    const VerifyQimboHeartPopup tips(json{{"tips", json::array()}, {"buttons", json::array()}});
    // Tips differ from buttons: an empty tips list is present, so hasTips must look at the size
    // and not just at presence. The assertion stops the test before an absent value is
    // dereferenced.
    ASSERT_TRUE(tips.tips);
    EXPECT_TRUE(tips.tips->empty());
    EXPECT_FALSE(tips.hasTips());
    EXPECT_FALSE(tips.buttons);
    // A lone string is not wrapped into a one-element list; the member stays absent.
    EXPECT_FALSE(VerifyQimboHeartPopup(json{{"tips", "one line"}}).tips);
}

TEST(HeartResultTest, CountdownNoticesAreFoundByMomentFirstInListOrder) {
    // The moments 60 and "60" both convert to 60, so two notices share one moment. The lookup
    // walks the list and returns the first match, "first", and gives null for 30, which no notice
    // has.
    const VerifyQimboHeartResult r(json{{"countdown",
                                         {{{"moment", 60}, {"title", "first"}},
                                          {{"moment", "60"}, {"title", "second"}},
                                          {{"moment", 10}, {"title", "ten"}}}}});
    ASSERT_NE(r.getCountdownPop(60), nullptr);
    EXPECT_EQ(r.getCountdownPop(60)->title, "first");
    EXPECT_EQ(r.getCountdownPop(10)->title, "ten");
    EXPECT_EQ(r.getCountdownPop(30), nullptr);
    // The moment index stays absent after parsing.
    EXPECT_FALSE(r.hasCountdown());
}

// The index built by parseCountdown resolves duplicates the opposite way from getCountdownPop: for
// moment 60 it holds "second", because a later notice overwrites the earlier one.
TEST(HeartResultTest, TheMomentIndexKeepsTheLaterNoticeAndDropsItselfWhenEmpty) {
    VerifyQimboHeartResult r(json{{"countdown", {{{"moment", 60}, {"title", "first"}},
                                                 {{"moment", 60}, {"title", "second"}},
                                                 {{"moment", 10}}}}});
    r.parseCountdown(r.countdownArray);
    ASSERT_TRUE(r.hasCountdown());
    EXPECT_EQ(r.countdown->at(60).title, "second");
    EXPECT_TRUE(r.hasMoment(10));
    r.deleteMoment(60);
    EXPECT_TRUE(r.hasCountdown());
    // Removing the last entry makes the whole index absent rather than empty, so hasCountdown
    // turns false, and hasMoment must still be callable without an index.
    r.deleteMoment(10);
    EXPECT_FALSE(r.hasCountdown());
    EXPECT_FALSE(r.hasMoment(10));
    // An absent list is valid input and leaves no index.
    r.parseCountdown(std::nullopt);
    EXPECT_FALSE(r.hasCountdown());
}

TEST(HeartResultTest, LinksAndTheirAddresses) {
    const VerifyQimboHeartPopup none(json{{"content", "x"}});
    EXPECT_FALSE(none.link);

    // A link without url_info still has a url_info member; only the url and target inside it are
    // absent, so it can be read without a check of its own.
    const VerifyQimboHeartPopup bare(json{{"link", {{"name", "more"}}}});
    ASSERT_TRUE(bare.link);
    EXPECT_EQ(bare.link->name, "more");
    EXPECT_FALSE(bare.link->url_info.url);
    EXPECT_FALSE(bare.link->url_info.target);

    const VerifyQimboHeartPopup full(
        json{{"link", {{"name", "more"}, {"func", "x"}, {"url_info", {{"url", "https://a/b"}, {"target", "_self"}}}}},
             {"close_button", {{"name", "close"}, {"show", 1}, {"time", "5"}}}});
    EXPECT_EQ(full.link->url_info.url, "https://a/b");
    EXPECT_EQ(full.link->url_info.target, "_self");
    ASSERT_TRUE(full.close_button);
    EXPECT_TRUE(full.close_button->show);
    EXPECT_EQ(full.close_button->time, 5);
    EXPECT_FALSE(full.final_execute);
    EXPECT_EQ(full.must, 0);
}

// Numbers and text are accepted on both sides: time_remaining "300" becomes the integer 300, while
// the numeric id 7 becomes the text "7".
TEST(HeartResultTest, TheResultCarriesItsNestedNotices) {
    const VerifyQimboHeartResult r(json::parse(R"({
        "interval": 60, "token": "abc", "time_remaining": "300", "idcard_status": 0, "playtime": 12,
        "pop_config": [{"type": 2, "content": "bubble"}, {"type": 1, "buttons": [{"name": "a"}, {"name": "b"}]}],
        "offline": {"type": 1, "title": "end"}, "other_popups": [{"id": 7}]})"));
    EXPECT_EQ(r.interval, 60);
    EXPECT_EQ(r.token, "abc");
    EXPECT_EQ(r.time_remaining, 300);
    EXPECT_EQ(r.playtime, 12);
    ASSERT_TRUE(r.hasPopConfig());
    EXPECT_EQ((*r.pop_config)[1].buttons->size(), 2u);
    EXPECT_TRUE((*r.pop_config)[1].hasButtons());
    ASSERT_TRUE(r.offline);
    EXPECT_EQ(r.offline->title, "end");
    ASSERT_TRUE(r.hasOtherPopus());
    EXPECT_EQ((*r.other_popups)[0].id, "7");
}

// Each marker is replaced once. The format first becomes "1d 2h 3m 4s %day%", with its second
// %day% left alone, and that text then fills only the first %before_start%.
TEST(HeartResultTest, BeforeStartContentReplacesFirstMarkersOnly) {
    const VerifyQimboHeartPopup p(json{{"before_start_format", "%day%d %hour%h %min%m %sec%s %day%"},
                                       {"before_start_text", "in %before_start% (%before_start%)"},
                                       {"before_start", "90.5"}});
    EXPECT_EQ(p.getBeforeStartContent(1, 2, 3, 4), "in 1d 2h 3m 4s %day% (%before_start%)");
    EXPECT_EQ(p.before_start, 90);
    // A default-made record has no text or format, and the result is an empty string.
    EXPECT_EQ(VerifyQimboHeartPopup().getBeforeStartContent(1, 2, 3, 4), "");
}
