/*
 * Compares entries of ChineseText with the exact texts expected of them. Some are looked up
 * through Strings::get, some are compared directly as constants and some are called through
 * function pointers. Options::language is shared by the whole program, so the test that changes it
 * puts it back to 0.
 */
#include <gtest/gtest.h>

#include "core/Options.h"
#include "text/ChineseText.h"
#include "text/Strings.h"

TEST(ChineseText, FontAndFrameRateRowsFollowTheLanguage) {
    // Column 0 is Chinese; each other column must give the same English text for these two rows.
    for (int k = 0; k < TEXT_COLUMNS; ++k) {
        Options::language = k;
        EXPECT_EQ(Strings::get(ChineseText::StaticFont_Score), k == 0 ? "微软雅黑" : "Score") << k;
        EXPECT_EQ(Strings::get(ChineseText::FPS), k == 0 ? "帧率:" : "FPS:") << k;
    }
    Options::language = 0;
}

TEST(ChineseText, MobileTextsAreStoredAsGiven) {
    EXPECT_EQ(ChineseText::text_pause, "暂停");
    EXPECT_EQ(ChineseText::text_fire, "普攻");
    EXPECT_EQ(ChineseText::text_stopFire, "停火");
    EXPECT_EQ(ChineseText::text_bullet, "特攻");
    EXPECT_EQ(ChineseText::text_skill, "炸弹");
    EXPECT_EQ(ChineseText::text_trade_noitem, "请先选中商品。");
    EXPECT_EQ(ChineseText::text_trade_unlocked, "已拥有。");
    EXPECT_EQ(ChineseText::text_trade_nomoney, "金币不足。");
    EXPECT_EQ(ChineseText::pts, " 分");
    EXPECT_EQ(ChineseText::currency, "£");
}

TEST(ChineseText, TellingEntries) {
    struct Case {
        const std::string& (*field)();
        const char* text;
    };
    // The colons differ on purpose: the HUD labels end in a plain ":", the tally labels of the
    // rank rows in a full-width "：". HUDkills and rankfoes differ in nothing else.
    const Case cases[] = {
        {ChineseText::HUDhiscore, "历史最高分"}, {ChineseText::HUDscore, "分数:"},
        {ChineseText::HUDtime, "剩余时间:"},     {ChineseText::HUDkills, "杀敌数:"},
        {ChineseText::HUDgrazed, "擦身次数:"},   {ChineseText::HUDdiamonds, "钻石:"},
        {ChineseText::HUDwave, "回合:"},         {ChineseText::HUDrank, "排行榜:"},
        {ChineseText::HUDhealth, "生命:"},       {ChineseText::HUDbombs, "炸弹:"},
        {ChineseText::HUDattackup, "攻击:"},     {ChineseText::HUDdefenceup, "防御:"},
        {ChineseText::funds, "金币"},            {ChineseText::rankfoes, "杀敌数："},
        {ChineseText::rankcoins, "拾取金币数："}, {ChineseText::ranktime, "用时："},
        {ChineseText::rankgrazed, "擦身次数："}, {ChineseText::rankcleared, "清屏数："},
        {ChineseText::rankdiamonds, "钻石："},   {ChineseText::rankhighscore, "新纪录！"},
        {ChineseText::normalDifficulty, "普通"}, {ChineseText::hardDifficulty, "困难"},
        {ChineseText::heavenlyDifficulty, "天堂"}, {ChineseText::mouseControls, "触屏控制"},
        {ChineseText::keyboardControls, "虚拟摇杆"}, {ChineseText::controllerControls, "手柄控制"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.field(), c.text);
}
