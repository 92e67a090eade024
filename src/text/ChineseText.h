#pragma once
// Every Chinese text of the game and the few texts that exist only in the mobile edition. The Chinese
// entries are column 0 of data/text/strings.json, read once on first use; the text table builds its
// column 0 from them. The mobile texts are shown as stored, in every language.
#include <string>
#include <string_view>

#include "text/TextKey.h"
#include "text/TextRow.h"

class ChineseText {
public:
    ChineseText() = delete;

    // Rows read like text rows, through Strings::get.
    static const TextRow StaticFont_Score; // font of the fixed HUD texts: a Chinese system font, else "Score"
    static const TextRow FPS;              // frame-rate label

    // Mobile texts.
    static constexpr std::string_view text_pause = "暂停";
    static constexpr std::string_view text_fire = "普攻";
    static constexpr std::string_view text_stopFire = "停火";
    static constexpr std::string_view text_bullet = "特攻";
    static constexpr std::string_view text_skill = "炸弹";
    static constexpr std::string_view text_trade_noitem = "请先选中商品。";
    static constexpr std::string_view text_trade_unlocked = "已拥有。";
    static constexpr std::string_view text_trade_nomoney = "金币不足。";
    static constexpr std::string_view pts = " 分";
    static constexpr std::string_view currency = "£";

    // The Chinese entry of each text key (the two alias keys have none of their own).
#define TEXT_KEY(k) static const std::string& k();
#define TEXT_ALIAS(k, target)
#include "text/TextKeys.def"
#undef TEXT_KEY
#undef TEXT_ALIAS

    static const std::string& text(TextKey key);

    // Empty when the entries were read; otherwise what went wrong (the entries are then empty).
    static const std::string& loadError();

    // Tests only: forget the entries so that the next use reads them again.
    static void reset();
};
