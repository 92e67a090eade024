#pragma once
// What the platform's play-time service answers a heartbeat with: the result, its notices (windows and
// bubbles), their buttons and the buttons' addresses. Each record is built once from one parsed JSON
// value, loosely: a missing or null value leaves every field at its default (0, false or absent), numbers
// may come as text, and fractions are cut.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct VerifyQimboHeartPopupButtonUrlInfo {
    explicit VerifyQimboHeartPopupButtonUrlInfo(const nlohmann::json& value = nullptr);

    std::optional<std::string> url;
    // The browser window a bubble's link opens in.
    std::optional<std::string> target;
};

struct VerifyQimboHeartPopupButton {
    explicit VerifyQimboHeartPopupButton(const nlohmann::json& value = nullptr);

    std::optional<std::string> name;
    // "exit_game", "wssfxx", "exit_popup", "exit_tips" or anything else.
    std::optional<std::string> func;
    // Always there; its fields are absent when the reply gave no address.
    VerifyQimboHeartPopupButtonUrlInfo url_info;
    bool show = false;
    int time = 0;
};

struct VerifyQimboHeartPopup {
    using Buttons = std::vector<VerifyQimboHeartPopupButton>;

    explicit VerifyQimboHeartPopup(const nlohmann::json& value = nullptr);

    std::optional<std::string> title;
    std::optional<std::string> content;
    int must = 0;
    std::optional<std::vector<std::string>> tips;
    std::optional<VerifyQimboHeartPopupButton> link;
    std::optional<Buttons> buttons;
    std::optional<VerifyQimboHeartPopupButton> close_button;
    std::optional<VerifyQimboHeartPopupButton> final_execute;
    // 1 a window, 2 a bubble; anything else shows nothing.
    int type = 0;
    // Countdown notices show when this many seconds are left.
    int moment = 0;
    bool only_first = false;
    std::optional<std::string> id;
    std::optional<std::string> err_tip;
    int err_tip_icon = 0;
    std::optional<std::string> err_tip_icon_color;
    std::optional<Buttons> links;
    int before_start = 0;
    std::optional<std::string> before_start_format;
    std::optional<std::string> before_start_text;

    bool hasTips() const { return tips && !tips->empty(); }
    bool hasButtons() const { return hasButtonArray(buttons); }
    bool hasLinks() const { return hasButtonArray(links); }
    // Button records of a list; absent for an absent value, a value that is no list, or an empty list.
    static std::optional<Buttons> getButtons(const nlohmann::json& list);
    static bool hasButtonArray(const std::optional<Buttons>& list) { return list && !list->empty(); }
    // The span put into the format's first day, hour, minute and second markers, and that into the
    // text's first before-start marker.
    std::string getBeforeStartContent(int day, int hour, int min, int sec) const;
};

struct VerifyQimboHeartResult {
    using Popups = std::vector<VerifyQimboHeartPopup>;

    explicit VerifyQimboHeartResult(const nlohmann::json& value = nullptr);

    // Seconds between heartbeats; 0 ends the heartbeat.
    int interval = 0;
    std::optional<std::string> token;
    int time_remaining = 0;
    // Sent back as is_adult; 1 is an adult.
    int idcard_status = 0;
    int playtime = 0;
    std::optional<Popups> pop_config;
    // The reply's "countdown" list.
    std::optional<Popups> countdownArray;
    // Countdown notices by moment; only parseCountdown fills it.
    std::optional<std::map<int, VerifyQimboHeartPopup>> countdown;
    std::optional<VerifyQimboHeartPopup> offline;
    std::optional<Popups> other_popups;

    bool hasPopConfig() const { return pop_config && !pop_config->empty(); }
    bool hasOtherPopus() const { return other_popups && !other_popups->empty(); }
    // The first countdown notice in list order for that moment; null when there is none.
    const VerifyQimboHeartPopup* getCountdownPop(int seconds) const;
    bool hasCountdown() const { return countdown.has_value(); }
    bool hasMoment(int m) const { return countdown && countdown->count(m) != 0; }
    // Dropping the last moment drops the index.
    void deleteMoment(int m);
    // Builds the moment index from a list of notices; a later notice replaces an earlier one of the same
    // moment; an absent or empty list gives no index.
    void parseCountdown(const std::optional<Popups>& list);

    // The loose conversions every record uses.
    static int toInt(const nlohmann::json& value);
    static bool toBool(const nlohmann::json& value);
    static std::optional<std::string> toText(const nlohmann::json& value);
};
