#pragma once
// The stand-in of the platform's play-time service, served by the stand-in's loopback server at the
// heartbeat path. It keeps each test user's play time for the run: the stand-in login's minor test
// account and every user id that starts with "minor" are minors until the stand-in app's
// real-name step marks them adult; every other user is an adult.
//
// Adults are answered 100. A minor is answered 200 every 60 s while more than NOTICE_SECONDS of the
// allowed time are left, then once 202 with a window and bubbles counting down to the end, and 203 with a
// window once the time is used up. The allowed time is the setting "platform.standIn.minorPlaySeconds"
// (90 minutes when absent), the environment's TORVASSE2_STANDIN_MINOR_SECONDS over it, or setAllowedSeconds.
//
// The server answers on its own threads; the state is shared under a lock.
#include <optional>
#include <string>

#include "platform/net/LoopbackServer.h"

class StandInHeartbeat {
public:
    StandInHeartbeat() = delete;

    static constexpr int DEFAULT_MINOR_SECONDS = 90 * 60;
    static constexpr int NOTICE_SECONDS = 300;
    static constexpr int INTERVAL = 60;
    static inline const std::string MINOR_PREFIX = "minor";

    static constexpr const char* ENVIRONMENT_VARIABLE = "TORVASSE2_STANDIN_MINOR_SECONDS";
    static constexpr int MAX_ENVIRONMENT_SECONDS = 24 * 3600;
    // The environment's allowed time: none when the variable is unset or empty, and none with `error` set
    // when it is not a whole number of seconds from 0 to MAX_ENVIRONMENT_SECONDS.
    static std::optional<int> environmentSeconds(std::string& error);

    // Registers the endpoint and reads the allowed time from the settings and the environment (a bad
    // value in the environment is ignored, and said so on standard error).
    static void serve(pf::net::LoopbackServer& server);
    static pf::net::LoopbackServer::Reply answer(const pf::net::LoopbackServer::Request& request);

    static bool isMinor(const std::string& uid);
    // The real-name step's outcome: from now on the user is answered as an adult.
    static void markAdult(const std::string& uid);
    static void setAllowedSeconds(int seconds);
    // Seconds the user has played in this run by the stand-in's count.
    static int playedSeconds(const std::string& uid);

    // Forgets every user (tests).
    static void reset();
};
