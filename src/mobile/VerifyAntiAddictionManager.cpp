/*
 * Posts a signed version query and turns the reply into one of three courses: a window that only
 * offers the update, a window with a choice, or straight on. checkUpdate stores the caller's
 * callback and sends the form, onUpdateCheckComplete reads the reply, and goOn closes the check by
 * running the callback. Failures of every kind handled here also end in goOn, so a broken service
 * does not hold the player back.
 */
#include "mobile/VerifyAntiAddictionManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/SettingsFile.h"
#include "mobile/PlatformSettings.h"
#include "mobile/PlayerPrefs.h"
#include "mobile/VerifyPanels.h"
#include "platform/crypto/Crypto.h"
#include "platform/storage/JsonText.h"
#include "platform/system/Clock.h"
#include "platform/system/DebugConsole.h"

namespace {

using json = nlohmann::json;

// A number sent as a JSON number or as its decimal text.
std::optional<long long> integerOf(const json& v) {
    if (v.is_number_integer() || v.is_number_unsigned()) return v.get<long long>();
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // A fraction is turned down, not rounded: 2.0 gives 2, 2.5 gives none.
        if (std::isfinite(d) && d == std::floor(d)) return static_cast<long long>(d);
        return std::nullopt;
    }
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        std::size_t used = 0;
        try {
            const long long n = std::stoll(s, &used);
            // stoll stops at the first character it cannot use, so "2x" has used 1 of 2 characters
            // and is refused. Text without a number, or with one too large, throws and ends as
            // none too.
            if (used == s.size()) return n;
        } catch (const std::exception&) {
        }
    }
    return std::nullopt;
}

} // namespace

// The object built last is the one Instance points to.
VerifyAntiAddictionManager::VerifyAntiAddictionManager(VerifyPanels& panels) : panels_(panels) { Instance = this; }

VerifyAntiAddictionManager::~VerifyAntiAddictionManager() {
    // An older object that goes away must not clear the pointer of a newer one.
    if (Instance == this) Instance = nullptr;
}

int VerifyAntiAddictionManager::gameId() {
    const json& data = SettingsFile::data();
    if (auto p = data.find("platform"); p != data.end() && p->is_object())
        if (auto u = p->find("updateCheck"); u != p->end() && u->is_object())
            if (auto g = u->find("gameId"); g != u->end() && g->is_number_integer()) return g->get<int>();
    return 1;
}

std::string VerifyAntiAddictionManager::token(long long ts) {
    const std::string text = "#" + std::to_string(gameId()) + "&" +
                             PlatformSettings::secret(PlatformSettings::Secret::Request) + "*" + std::to_string(ts) +
                             "|";
    return pf::toHex(pf::md5(text));
}

bool VerifyAntiAddictionManager::allowedDownload(const std::string& url) {
    return PlatformSettings::isHttpsOn(url, {PlatformSettings::Host::ActivityApi, PlatformSettings::Host::MobileSite});
}

std::string VerifyAntiAddictionManager::getVersion() const {
    return PlayerPrefs::hasKey(Version_Key) ? PlayerPrefs::getString(Version_Key) : std::string();
}

void VerifyAntiAddictionManager::setVersion(const std::string& version) {
    if (version.empty()) return;
    PlayerPrefs::setString(Version_Key, version);
    PlayerPrefs::save();
}

bool VerifyAntiAddictionManager::checkUpdate(std::function<void()> onDone) {
    // There is room for one callback, so a new check replaces the one still waiting.
    onDone_ = std::move(onDone);
    panels_.openLoadingFilePanel();
    panels_.setProcessText("检测更新...");
    panels_.showProcess(true);

    // The clock is read once for both the form and the token. The token covers the timestamp, so a
    // second reading that fell into the next second would no longer match.
    const long long ts = static_cast<long long>(std::floor(pf::Clock::epochSeconds()));
    const VerifyPanels::FormData form{{"gameid", std::to_string(gameId())},
                                      {"ac", "readgameversion"},
                                      {"ts", std::to_string(ts)},
                                      {"token", token(ts)}};
    const std::string host = PlatformSettings::address(PlatformSettings::Host::ActivityApi);
    // Without a host no request is sent and goOn runs at once, so here the callback fires before
    // this method returns.
    if (host.empty()) {
        pf::DebugConsole::write("[checkUpdate] the activity API host is not set");
        goOn();
        return false;
    }
    auto failed = [this](const VerifyPanels::RequestEvent& e) {
        pf::DebugConsole::write("[checkUpdate] " + e.text);
        goOn();
    };
    panels_.HttpRequest(VerifyPanels::GetURLRequest(host + UpdatePath, "POST", &form),
                        [this](const VerifyPanels::RequestEvent& e) { onUpdateCheckComplete(e.data); }, failed,
                        failed);
    return false;
}

void VerifyAntiAddictionManager::onUpdateCheckComplete(const std::string& body) {
    panels_.showProcess(false);
    // Stays empty for a wrong code, a missing result or a reply that cannot be parsed, and an
    // empty value equals neither 1 nor 2 below, so these cases all go on.
    std::optional<long long> force;
    try {
        const json reply = pf::JsonText::parse(body);
        const auto code = reply.is_object() && reply.contains("code") ? integerOf(reply["code"]) : std::nullopt;
        if (code == 100 && reply.contains("result")) {
            const json& raw = reply["result"];
            // A result sent as text is parsed a second time; if that throws, the handler below
            // logs it and force is still empty.
            const json result = raw.is_string() ? pf::JsonText::parse(raw.get_ref<const std::string&>()) : raw;
            if (result.is_object()) {
                if (auto u = result.find("download_url"); u != result.end() && u->is_string())
                    download_url = u->get<std::string>();
                if (auto f = result.find("force_update"); f != result.end()) force = integerOf(*f);
            }
        }
    } catch (const std::exception& e) {
        pf::DebugConsole::write(std::string("[checkUpdate] the reply cannot be read: ") + e.what());
    }
    if (force == 1) {
        // Nothing here calls goOn, so the stored callback stays unused while the update is
        // demanded.
        panels_.openWindowOfOneButton("更新提示", "请先更新游戏。", "立即更新", [this] { openDownload(); });
    } else if (force == 2) {
        // Declining runs goOn and with it the callback; accepting only opens the download.
        panels_.openWindowOfTwoButton("更新提示", "请先更新游戏。", "暂不更新", "立即更新", [this] { goOn(); },
                                      [this] { openDownload(); });
    } else {
        goOn();
    }
}

void VerifyAntiAddictionManager::goOn() {
    panels_.openBlankPanel();
    // The callback is moved out and the member cleared before the call, so the callback may start
    // a new check and store its own successor. A second goOn then finds nothing to run.
    if (auto next = std::move(onDone_)) {
        onDone_ = nullptr;
        next();
    }
}

void VerifyAntiAddictionManager::openDownload() const {
    // The address came from a reply, so it is tested here, right before use, whichever window led
    // to it.
    if (!allowedDownload(download_url)) {
        pf::DebugConsole::write("[checkUpdate] the download address is not https on a platform host; not opened");
        return;
    }
    VerifyPanels::openURL(download_url);
}
