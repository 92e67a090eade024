#pragma once
// The stand-in platform's policy pages on the loopback server, which the privacy window's two links open
// in the browser: short pages saying what the desktop stand-in keeps.
#include "platform/net/LoopbackServer.h"

class StandInPolicyPages {
public:
    StandInPolicyPages() = delete;
    static void install(pf::net::LoopbackServer& server);
};
