#pragma once
// The stand-in of the platform on this machine: its servers (one loopback server for every host) and
// its native side with the platform's app (pf::DesktopNative). Started by the platform layer when the
// platform hosts are left at their defaults.
#include <string>

#include "platform/net/LoopbackServer.h"

class StandInPlatform {
public:
    StandInPlatform() = delete;

    // The platform's app as the stand-in device has it installed.
    static inline const std::string PLATFORM_APP_PACKAGE = "com.vantor.qimbo";

    // The loopback server, started on first use; null when it cannot start (no loopback network).
    static pf::net::LoopbackServer* server();
    // Makes the desktop stand-in the native extension, with the platform's app installed at the version
    // of the settings.
    static void installNative();
    // Stops the server and forgets the native stand-in (tests).
    static void reset();
};
