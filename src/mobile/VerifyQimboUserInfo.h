#pragma once
// The platform's user record after a login, text fields only, as the platform app's result gives them.
// The gate passes it around as a shared pointer; null is the empty record of a desktop test run.
#include <string>

struct VerifyQimboUserInfo {
    std::string code;
    std::string time_stamp;
    std::string user_info_sdk_id;
    std::string user_info_sdk_lock_token;
    std::string user_info_sdk_type;
    std::string user_info_sdk_nick;
    std::string user_info_sdk_failmsg;

    // The record for the debug log. The id and the lock token identify the player and are left out.
    std::string printString() const;
};
