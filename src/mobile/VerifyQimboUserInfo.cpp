/*
 * Builds the one-line debug text of a login record from five of its seven text fields.
 */
#include "mobile/VerifyQimboUserInfo.h"

std::string VerifyQimboUserInfo::printString() const {
    return "[VerifyQimboUserInfo]code=" + code + ", time_stamp=" + time_stamp + ", user_info_sdk_type=" +
           user_info_sdk_type + ", user_info_sdk_nick=" + user_info_sdk_nick +
           ", user_info_sdk_failmsg=" + user_info_sdk_failmsg;
}
