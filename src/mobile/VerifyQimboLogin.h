#pragma once
// The login through the platform's own app: checks that the app is installed and recent enough, starts
// its login activity with the game's extra-info text, and hands the user record the gate parsed from the
// activity's result on to the gate, or offers to log in again.
#include <functional>
#include <memory>
#include <string>

#include "mobile/VerifyQimboUserInfo.h"

class VerifyTool;
class VerifyPanels;
class JavaContext;

class VerifyQimboLogin {
public:
    VerifyQimboLogin(VerifyTool& hub, VerifyPanels& panels, JavaContext* javaContext);
    ~VerifyQimboLogin();
    VerifyQimboLogin(const VerifyQimboLogin&) = delete;
    VerifyQimboLogin& operator=(const VerifyQimboLogin&) = delete;

    static inline VerifyQimboLogin* Instance = nullptr;
    static constexpr int loginAppid = 23184;

    static inline const std::string notInstalledTip =
        "游戏授权QimboAPP独家发布，需要下载QimboAPP并登陆账号后方可体验游戏。";
    static inline const std::string tooOldTip = "当前Qimbo版本过低，请安装最新版本。";
    static inline const std::string downloadButtonText = "前往下载";
    static inline const std::string loginFailedTitle = "登录失败";
    static inline const std::string loginFailedTip = "Qimbo账号登陆失败，请重新尝试登陆或退出游戏再次进入。";

    // The gate's completion action, given the record.
    std::function<void(std::shared_ptr<VerifyQimboUserInfo>)> onUserInfoCompleted;
    std::shared_ptr<VerifyQimboUserInfo> userInfo;

    void startLogin();
    void startCheckQimboApp();
    void checkQimboLogin();
    void userInfoCompleted(std::shared_ptr<VerifyQimboUserInfo> info, bool success);
    void downloadQimboAndQuit();

    // Whether the login activity was started and its result has not been handled yet.
    bool loginPending() const { return pending_; }

    // The login activity's extra-info: key, value and type letter of each entry, all joined by ";". A ";"
    // or "\" inside a value is escaped with "\", so a value cannot add entries of its own.
    static std::string extraInfo(const std::string& signInfo);

private:
    VerifyTool& hub_;
    VerifyPanels& panels_;
    JavaContext* javaContext_;
    bool pending_ = false;
};
