/*
 * Answers the play-time requests of a loopback server from an in-memory table of users. serve()
 * settles the allowed time and registers answer(), which refuses bad requests, sends adults off
 * early, and for a minor adds up the time played and picks code 200, 202 or 203 by what is left. A
 * session starts with a request that has no token; later requests carry the token handed out then
 * and the session's length so far. The table and the allowance sit behind one mutex, which the
 * public methods using them take for themselves.
 */
#include "mobile/StandInHeartbeat.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/SettingsFile.h"
#include "mobile/StandInLoginActivity.h"
#include "mobile/VerifyQimbo.h"
#include "mobile/VerifyQimboAntiaddiction.h"
#include "platform/system/SecureRandom.h"

namespace {

using json = nlohmann::json;

// A record is made on first use by answer() or markAdult(). The two times are kept apart because a
// client reports its session's running total, not an increment; their sum is the time played.
struct User {
    bool adult = false;
    // Seconds of the sessions before the current one, and of the current one.
    int earlier = 0;
    int session = 0;
    std::string token;
    // Set by the first 202 of a session and cleared when the next session starts, so the notice
    // comes at most once per session.
    bool countdownSent = false;
};

struct State {
    std::mutex lock;
    std::map<std::string, User> users;
    int allowed = StandInHeartbeat::DEFAULT_MINOR_SECONDS;
};

State& state() {
    static State s;
    return s;
}

// Writes a length in minutes and seconds: 45 gives 45秒, 120 gives 2分钟 and 90 gives 1分钟30秒. A
// negative length counts as 0.
std::string span(int seconds) {
    seconds = std::max(seconds, 0);
    if (seconds < 60) return std::to_string(seconds) + "秒";
    const int m = seconds / 60, s = seconds % 60;
    return std::to_string(m) + "分钟" + (s ? std::to_string(s) + "秒" : "");
}

json button(const std::string& name, const std::string& func) { return {{"name", name}, {"func", func}}; }

json window(const std::string& title, const std::string& content, json buttons, json tips = nullptr) {
    json w = {{"type", 1}, {"title", title}, {"content", content}, {"buttons", std::move(buttons)}};
    // Without tips the key is left out rather than sent as null.
    if (!tips.is_null()) w["tips"] = std::move(tips);
    return w;
}

json bubble(const std::string& content, int moment = 0) {
    return {{"type", 2}, {"content", content}, {"moment", moment}};
}

json timeUp() {
    return window(VerifyQimbo::tipWindowTitle, "您今日的游戏时间已用完，请注意休息，合理安排游戏时间。",
                  json::array({button(VerifyQimbo::tipQuitGame, "exit_game"), button("实名认证", "wssfxx")}));
}

pf::net::LoopbackServer::Reply reply(int code, json result, const std::string& message = "") {
    json body = {{"code", code}, {"message", message}};
    if (!result.is_null()) body["result"] = std::move(result);
    pf::net::LoopbackServer::Reply r;
    r.body = body.dump();
    return r;
}

} // namespace

void StandInHeartbeat::serve(pf::net::LoopbackServer& server) {
    const json& data = SettingsFile::data();
    int allowed = DEFAULT_MINOR_SECONDS;
    // Each level's kind is checked before going deeper, so a missing or mistyped setting leaves
    // the default. A negative number becomes 0, which leaves minors no time at all.
    if (auto p = data.find("platform"); p != data.end() && p->is_object())
        if (auto s = p->find("standIn"); s != p->end() && s->is_object())
            if (auto v = s->find("minorPlaySeconds"); v != s->end() && v->is_number_integer())
                allowed = std::max(0, v->get<int>());
    // Scripted runs keep no settings file of their own, so the stand-in also takes its knob from the
    // environment.
    std::string error;
    // The test is for a present value, not a non-zero one, so 0 from the environment also replaces
    // the setting.
    if (const auto seconds = environmentSeconds(error))
        allowed = *seconds;
    else if (!error.empty())
        std::fprintf(stderr, "torvasse2: %s; ignored\n", error.c_str());
    setAllowedSeconds(allowed);
    server.route("GET", VerifyQimboAntiaddiction::HeartbeatPath, &StandInHeartbeat::answer);
}

std::optional<int> StandInHeartbeat::environmentSeconds(std::string& error) {
    error.clear();
    const char* env = std::getenv(ENVIRONMENT_VARIABLE);
    if (!env || !*env) return std::nullopt;
    const std::string_view text(env);
    int v = -1;
    // from_chars stops at the first character that does not fit, so the end must be reached too:
    // "90s" parses as 90 but is refused. "-5" parses and fails the range, as does 86401, and a
    // number too big for int comes back as an error code.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < 0 || v > MAX_ENVIRONMENT_SECONDS) {
        error = std::string(ENVIRONMENT_VARIABLE) + "=" + std::string(text) +
                " is not a whole number of seconds from 0 to " + std::to_string(MAX_ENVIRONMENT_SECONDS);
        return std::nullopt;
    }
    return v;
}

bool StandInHeartbeat::isMinor(const std::string& uid) {
    // The id decides first: any other id is an adult's without a look at the table. A minor's id
    // with no record yet still counts as a minor.
    if (uid != StandInLoginActivity::minorAccount.id && !uid.starts_with(MINOR_PREFIX)) return false;
    State& s = state();
    std::lock_guard guard(s.lock);
    auto it = s.users.find(uid);
    return it == s.users.end() || !it->second.adult;
}

void StandInHeartbeat::markAdult(const std::string& uid) {
    State& s = state();
    std::lock_guard guard(s.lock);
    // Makes the record when there is none, so the step also counts for a user who has not sent a
    // heartbeat yet.
    s.users[uid].adult = true;
}

void StandInHeartbeat::setAllowedSeconds(int seconds) {
    State& s = state();
    std::lock_guard guard(s.lock);
    s.allowed = std::max(0, seconds);
}

int StandInHeartbeat::playedSeconds(const std::string& uid) {
    State& s = state();
    std::lock_guard guard(s.lock);
    auto it = s.users.find(uid);
    return it == s.users.end() ? 0 : it->second.earlier + it->second.session;
}

void StandInHeartbeat::reset() {
    State& s = state();
    std::lock_guard guard(s.lock);
    s.users.clear();
    // The setting and the environment take effect again only through serve().
    s.allowed = DEFAULT_MINOR_SECONDS;
}

pf::net::LoopbackServer::Reply StandInHeartbeat::answer(const pf::net::LoopbackServer::Request& request) {
    const std::string uid = request.param("uid");
    if (uid.empty()) return reply(403, nullptr, "缺少账号信息，请重新登录。");
    if (request.param("gid") != std::to_string(VerifyQimbo::App_gid))
        return reply(403, nullptr, "游戏信息有误，请更新游戏。");
    // isMinor() locks and releases the mutex itself, so it has to run before the guard below: a
    // std::mutex must not be locked twice by one thread.
    if (!isMinor(uid)) return reply(100, {{"interval", 0}, {"idcard_status", 1}});

    State& s = state();
    std::lock_guard guard(s.lock);
    User& user = s.users[uid];
    const bool first = request.params.count("token") == 0;
    if (first) {
        // The last session's time is carried over, so starting again gives no fresh allowance:
        // with 5400 allowed, a session of 3000 and a new start leave 2400. The new token makes
        // requests with the old one fail with 402.
        user.earlier += user.session;
        user.session = 0;
        user.countdownSent = false;
        user.token = pf::SecureRandom::text(24, "0123456789abcdef");
    } else {
        if (request.param("token") != user.token) return reply(402, nullptr, "登录信息已失效，请重新登录。");
        int duration = 0;
        try {
            duration = std::stoi(request.param("duration"));
        } catch (const std::exception&) {
            return reply(403, nullptr, "游戏时长有误。");
        }
        // The larger total wins: a late report of 120 after 180 leaves 180, and a negative one
        // counts as 0.
        user.session = std::max(user.session, std::max(duration, 0));
    }
    const int played = user.earlier + user.session;
    const int remaining = s.allowed - played;
    json result = {{"interval", INTERVAL},     {"token", user.token}, {"idcard_status", 0},
                   {"time_remaining", std::max(remaining, 0)}, {"playtime", played}};
    // Tested before the notice, so a minor with nothing left gets 203 even on the first request of
    // a new session.
    if (remaining <= 0) {
        result["pop_config"] = json::array({timeUp()});
        return reply(203, std::move(result));
    }
    // With 5400 allowed and 5100 played, 300 are left and the notice goes out; at 5099 played, 301
    // are left and the answer is still 200.
    if (remaining <= NOTICE_SECONDS && !user.countdownSent) {
        user.countdownSent = true;
        result["pop_config"] = json::array(
            {bubble("未成年人游戏时间受到限制，请合理安排游戏时间。"),
             window(VerifyQimbo::tipWindowTitle, "您今日的游戏时间还剩" + span(remaining) + "，到时将无法继续游戏。",
                    json::array({button("知道了", "exit_popup"), button("实名认证", "wssfxx")}),
                    json::array({"根据相关规定，未成年人每日游戏时间受到限制。", "已成年的用户可完成实名认证。"}))});
        json countdown = json::array();
        // Only moments still ahead are sent: 45 seconds left give bubbles for 30 and 10, while 10
        // left give none and the key is omitted.
        for (int moment : {60, 30, 10})
            if (moment < remaining) countdown.push_back(bubble("距离今日游戏时间结束还有" + span(moment) + "。", moment));
        if (!countdown.empty()) result["countdown"] = std::move(countdown);
        result["offline"] = timeUp();
        return reply(202, std::move(result));
    }
    return reply(200, std::move(result));
}
