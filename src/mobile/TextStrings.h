#pragma once
// The own-server mode's messages. That mode is not started in this edition; the panels and the hub read
// and set only the few below.
#include <string>

class TextStrings {
public:
    TextStrings() = delete;
    static inline std::string UNKNOWN_ERROR;
    static inline std::string AGE_TIP;
    static inline std::string REAL_NAME_REGISTRATION;
    static inline std::string REGIST_FAIL_UNKNOWN;
    static inline std::string LOGIN_FAIL_UNKNOWN;
};
