#pragma once
// The stand-in platform's version endpoint on the loopback server: it checks the request's fields and
// its token against this run's shared secret, as the platform does, and answers with the version the
// settings give ("platform.standInVersion": {"force_update", "last_client_version", "tiptxt"}).
#include <string>

#include "platform/net/LoopbackServer.h"

class StandInVersionEndpoint {
public:
    StandInVersionEndpoint() = delete;

    // What the endpoint answers to a well-formed request.
    struct Answer {
        std::string force_update = "-1";
        int last_client_version = 0;
        std::string tiptxt = "发现新版本，更新后即可继续体验游戏。";
    };
    // The answer the settings give; by default no update and the game's own version code.
    static Answer fromSettings();
    // Registers the route; the secret is the one the game signs with.
    static void install(pf::net::LoopbackServer& server, const Answer& answer, const std::string& secret);
    // The reply for one request (what the route runs).
    static pf::net::LoopbackServer::Reply reply(const pf::net::LoopbackServer::Request& request, const Answer& answer,
                                                const std::string& secret);
};
