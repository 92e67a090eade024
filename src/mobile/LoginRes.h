#pragma once
// The own account server's replies to a login and to a registration, as the account mode copies them.
// A field changes only when a reply's handling copies it, so a refused login keeps the last good one.
#include <string>

struct LoginRes {
    // 0 success, -9 refused and the game must end, any other value refused.
    int code = 0;
    std::string Info;
    std::string Account;
    // The user id: sent with the heartbeat and the logout, and names the cloud saves.
    int Id = 0;
    // Play seconds left today (the reply's "TodayGameMinites", fraction cut); 86,400 or more: an adult.
    int TodayGameSeconds = 0;
    // The server's time in seconds since the epoch.
    double UTCNow = 0;
    double Diamond = 0;
    // Bit mask of the account's cloud save slots.
    int Savetxt = 0;
};

struct RegistRes {
    int code = 0;
    std::string Info;
    // 0 for a minor.
    int Adult = 0;
};
