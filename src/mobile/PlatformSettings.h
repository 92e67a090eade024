#pragma once
// Where the platform layer's servers are and the secrets it shares with them, from the "platform" object
// of the game's settings file:
//
//   "platform": {
//     "hosts":   {"activityApi": "host[:port]", "heartbeatApi": ..., "policyPages": ..., "mobileSite": ...,
//                 "probeSite": ..., "ownServer": ..., "objectStorage": ...},
//     "schemes": {"activityApi": "https", ...},            // http or https; https when absent
//     "secrets": {"versionToken": ..., "request": ..., "signInfo": ..., "storageKeyId": ...,
//                 "storageKeySecret": ..., "defaultPassword": ...},
//     "storageBucket": "...",                              // the cloud saves' bucket name
//     "loginActivityClass": "...", "platformAppVersion": 252,
//     "standInVersion": {"force_update": "-1", "last_client_version": 100, "tiptxt": "..."}
//   }                                                      // what the stand-in's version check answers
//
// No secret has a value in the program. With every host left at its default (empty) the game talks to
// the stand-in platform on this machine: its loopback server (plain http on 127.0.0.1) serves every host,
// and this run makes up random secrets that the game and the stand-in both read, kept in memory only.
// The fallback password (defaultPassword) is never made up: it is empty, so none, unless it is set.
#include <initializer_list>
#include <string>

class PlatformSettings {
public:
    PlatformSettings() = delete;

    enum class Host { ActivityApi, HeartbeatApi, PolicyPages, MobileSite, ProbeSite, OwnServer, ObjectStorage };
    enum class Secret { VersionToken, Request, SignInfo, StorageKeyId, StorageKeySecret, DefaultPassword };

    // "scheme://host" of a host (no trailing slash); empty when that host alone is left unset.
    static std::string address(Host host);
    // The host, with its port when it has one ("127.0.0.1:40123").
    static std::string hostName(Host host);
    static std::string scheme(Host host);
    // Never written to a log or shown.
    static std::string secret(Secret secret);
    // The class name of the platform app's login activity (its package path comes with the gate).
    static std::string loginActivityClass();
    // The version code the stand-in platform app reports.
    static int platformAppVersion();
    // Whether `address` is https on exactly one of `hosts` as configured (port included; ":443" counts as
    // none): no user part, and none of the characters a browser or the opener would read otherwise.
    static bool isHttpsOn(const std::string& address, std::initializer_list<Host> hosts);
    // True when the hosts are left at their defaults and the stand-in serves them.
    static bool usesStandIn();

    // Reads the settings again (tests).
    static void reload();
    static void reset() { reload(); }

    static constexpr int DEFAULT_PLATFORM_APP_VERSION = 252;
};
