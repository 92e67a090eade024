#include "mobile/PlatformSettings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string_view>

#include "core/SettingsFile.h"
#include "mobile/StandInPlatform.h"
#include "platform/system/SecureRandom.h"

namespace {

// Indexed by the Host enum's value, so both lists must keep the same order: Host::ProbeSite is 4
// and picks "probeSite". SECRET_KEYS is tied to Secret in the same way.
constexpr std::array<const char*, 7> HOST_KEYS = {"activityApi", "heartbeatApi", "policyPages", "mobileSite",
                                                  "probeSite", "ownServer", "objectStorage"};
constexpr std::array<const char*, 6> SECRET_KEYS = {"versionToken", "request", "signInfo",
                                                    "storageKeyId", "storageKeySecret", "defaultPassword"};

struct Loaded {
    std::array<std::string, 7> hosts, schemes;
    std::array<std::string, 6> secrets;
    std::string loginActivityClass;
    int appVersion = PlatformSettings::DEFAULT_PLATFORM_APP_VERSION;
    bool standIn = false;
};

// An empty optional means the settings have not been read yet.
std::optional<Loaded>& cache() {
    static std::optional<Loaded> loaded;
    return loaded;
}

// This run's secrets for talking to the stand-in, in the shapes the platform issues them.
std::string standInSecret(std::size_t i) {
    static const std::string alnum = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // The index is a position in SECRET_KEYS, so reordering that list changes which length and
    // alphabet a secret gets. The default branch serves index 4, since settings() does not ask for
    // the fallback password here.
    switch (i) {
    case 0: return pf::SecureRandom::text(16, alnum);
    case 1: return pf::SecureRandom::text(6, alnum);
    case 2: return pf::SecureRandom::text(32, "0123456789abcdef");
    case 3: return pf::SecureRandom::text(24, alnum);
    default: return pf::SecureRandom::text(30, alnum);
    }
}

// The reference points into the cache and is valid only until reload, so callers copy what they
// return.
const Loaded& settings() {
    auto& c = cache();
    if (c) return *c;
    Loaded l;
    bool anyHost = false;
    for (std::size_t i = 0; i < HOST_KEYS.size(); ++i) {
        l.hosts[i] = SettingsFile::text(std::string("platform.hosts.") + HOST_KEYS[i]);
        anyHost = anyHost || !l.hosts[i].empty();
        const std::string scheme = SettingsFile::text(std::string("platform.schemes.") + HOST_KEYS[i]);
        // Plain http only when asked for by name; anything else is https.
        l.schemes[i] = scheme == "http" ? "http" : "https";
    }
    l.standIn = !anyHost;
    // The youth mode's fallback password is a setting even with the stand-in: none unless one is set.
    constexpr std::size_t defaultPassword = std::size_t(PlatformSettings::Secret::DefaultPassword);
    for (std::size_t i = 0; i < SECRET_KEYS.size(); ++i)
        l.secrets[i] = l.standIn && i != defaultPassword
                           ? standInSecret(i)
                           : SettingsFile::text(std::string("platform.secrets.") + SECRET_KEYS[i]);
    l.loginActivityClass = SettingsFile::text("platform.loginActivityClass");
    // A missing or non-integer version keeps the default of 252.
    const auto& data = SettingsFile::data();
    if (auto p = data.find("platform"); p != data.end() && p->is_object())
        if (auto v = p->find("platformAppVersion"); v != p->end() && v->is_number_integer())
            l.appVersion = v->get<int>();
    // Stored only once complete, so an exception while reading leaves the cache empty and the next
    // call starts over.
    c = std::move(l);
    return *c;
}

} // namespace

std::string PlatformSettings::hostName(Host host) {
    const Loaded& l = settings();
    if (l.standIn) {
        // Every host gets the same name here. Without a running server the name is empty, and so
        // is the result of address.
        auto* server = StandInPlatform::server();
        return server ? server->host() : std::string();
    }
    return l.hosts[std::size_t(host)];
}

std::string PlatformSettings::scheme(Host host) {
    const Loaded& l = settings();
    return l.standIn ? "http" : l.schemes[std::size_t(host)];
}

std::string PlatformSettings::address(Host host) {
    const std::string name = hostName(host);
    return name.empty() ? name : scheme(host) + "://" + name;
}

std::string PlatformSettings::secret(Secret secret) { return settings().secrets[std::size_t(secret)]; }
std::string PlatformSettings::loginActivityClass() {
    const Loaded& l = settings();
    // The stand-in app names its login activity plainly when the setting is left out.
    if (l.loginActivityClass.empty() && l.standIn) return "LoginActivity";
    return l.loginActivityClass;
}
int PlatformSettings::platformAppVersion() { return settings().appVersion; }
bool PlatformSettings::usesStandIn() { return settings().standIn; }

void PlatformSettings::reload() { cache().reset(); }

// Works through rejections first and compares last. For a configured name "a.b", an address with
// the scheme in capitals, then "A.B:443/x", yields the authority "a.b:443", loses the port and
// matches. With port 8443 instead, it does not.
bool PlatformSettings::isHttpsOn(const std::string& address, std::initializer_list<Host> hosts) {
    auto lower = [](std::string text) {
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        return text;
    };
    static const std::string scheme = "https://";
    // The size test also rejects a bare scheme with nothing after it.
    if (address.size() <= scheme.size() || lower(address.substr(0, scheme.size())) != scheme) return false;
    // The whole address is checked, path and query included. Browsers read a backslash as a slash,
    // which would move the end of the host.
    for (unsigned char c : address)
        if (c <= 0x20 || c == 0x7f || std::string_view("\"<>\\`{}|^").find(char(c)) != std::string_view::npos)
            return false;
    const std::string rest = address.substr(scheme.size());
    // The authority ends at the first slash, question mark or hash, or at the end of the text. It
    // is lowercased because host names ignore case.
    std::string authority = lower(rest.substr(0, rest.find_first_of("/?#")));
    // No user part: "https://trusted@elsewhere" goes elsewhere.
    if (authority.empty() || authority.find('@') != std::string::npos) return false;
    if (authority.size() > 4 && authority.ends_with(":443")) authority.resize(authority.size() - 4);
    for (Host host : hosts) {
        const std::string name = lower(hostName(host));
        // Equality, not a prefix or suffix test, keeps out longer names that merely contain a
        // configured one. Unset hosts are skipped.
        if (!name.empty() && name == authority) return true;
    }
    return false;
}
