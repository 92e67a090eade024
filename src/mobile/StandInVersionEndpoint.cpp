/*
 * Answers a version-check form with a JSON reply over a loopback HTTP route. fromSettings builds
 * the answer, install gives the route its own copies of that answer and of the secret, and each
 * request then runs through reply. There the fields are tested in a fixed order, and the first one
 * that fails decides the refusal code. Nothing is kept between requests.
 */
#include "mobile/StandInVersionEndpoint.h"

#include <charconv>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "core/SettingsFile.h"
#include "mobile/VerifyQimbo.h"
#include "platform/crypto/Crypto.h"
#include "platform/system/BuildInfo.h"

namespace {

using nlohmann::json;

// Refusals and successes share this envelope, so a caller tells them apart by the code, which is
// text and not a number.
pf::net::LoopbackServer::Reply answerWith(const std::string& code, const json& result) {
    pf::net::LoopbackServer::Reply r;
    r.body = json{{"code", code}, {"result", result}}.dump();
    return r;
}

pf::net::LoopbackServer::Reply refuse(const std::string& code, const std::string& msg) {
    return answerWith(code, json{{"msg", msg}});
}

// The whole text must be a decimal that fits 32 signed bits: "12x" fails because reading stops
// before the end, 2147483648 because it is out of range.
bool isTimestamp(const std::string& text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc() && at == end;
}

} // namespace

StandInVersionEndpoint::Answer StandInVersionEndpoint::fromSettings() {
    Answer a;
    a.last_client_version = pf::build::versionCode;
    const json& data = SettingsFile::data();
    auto p = data.find("platform");
    if (p == data.end() || !p->is_object()) return a;
    auto v = p->find("standInVersion");
    if (v == p->end() || !v->is_object()) return a;
    // A setting of the wrong type is passed over and its default stands, so a half-filled section
    // still gives a complete answer.
    if (auto f = v->find("force_update"); f != v->end() && f->is_string()) a.force_update = f->get<std::string>();
    if (auto f = v->find("last_client_version"); f != v->end() && f->is_number_integer())
        a.last_client_version = f->get<int>();
    if (auto f = v->find("tiptxt"); f != v->end() && f->is_string()) a.tiptxt = f->get<std::string>();
    return a;
}

pf::net::LoopbackServer::Reply StandInVersionEndpoint::reply(const pf::net::LoopbackServer::Request& request,
                                                             const Answer& answer, const std::string& secret) {
    const std::string gameId = std::to_string(VerifyQimbo::App_gid);
    if (request.param("gameid") != gameId) return refuse("99", "游戏编号错误");
    if (request.param("ac") != "readgameversion") return refuse("98", "未知的请求");
    const std::string ts = request.param("ts");
    if (!isTimestamp(ts)) return refuse("97", "时间戳错误");
    // The timestamp is hashed as the text that was received, so "007" keeps its zeros; the hex
    // text is then compared exactly, letter case included.
    const std::string expected = pf::toHex(pf::md5("#" + gameId + "&" + secret + "*" + ts + "|"));
    if (request.param("token") != expected) return refuse("96", "签名校验失败");
    // The version leaves as text although the settings hold an integer: 12 becomes "12".
    return answerWith("100", json{{"msg", "ok"},
                                  {"force_update", answer.force_update},
                                  {"last_client_version", std::to_string(answer.last_client_version)},
                                  {"tiptxt", answer.tiptxt}});
}

void StandInVersionEndpoint::install(pf::net::LoopbackServer& server, const Answer& answer, const std::string& secret) {
    // The handler runs on the server's threads: it keeps copies of what it needs.
    server.route("POST", VerifyQimbo::VersionCheckPath,
                 [answer, secret](const pf::net::LoopbackServer::Request& request) { return reply(request, answer, secret); });
}
