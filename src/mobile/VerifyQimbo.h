#pragma once
// The start-up gate. It does nothing yet: the panels stay where the hub left them. Its texts and
// constants are shared by the login, the heartbeat and the youth mode.
#include <string>

class VerifyTool;
class VerifyPanels;
class JavaContext;

class VerifyQimbo {
public:
    VerifyQimbo(VerifyTool&, VerifyPanels&, JavaContext*) { Instance = this; }
    ~VerifyQimbo() {
        if (Instance == this) Instance = nullptr;
    }
    VerifyQimbo(const VerifyQimbo&) = delete;
    VerifyQimbo& operator=(const VerifyQimbo&) = delete;

    static inline VerifyQimbo* Instance = nullptr;
    // A desktop test run: decided anew at every network step.
    static inline bool isTest = false;
    static inline int gameVersion = -1;

    static inline const std::string tipWindowTitle = "游戏提示";
    static inline const std::string tipFriendlyTitle = "温馨提示";
    static inline const std::string tipQuitGame = "退出游戏";
    static inline const std::string retryButtonText = "重试";
    static inline const std::string maskTip = "加载中，请耐心等候\n（若长时间加载，请尝试退出重进）";
    static inline const std::string NetErrorTip = "当前网络不可用，请检查设备联网状态后重试。";
    static constexpr int App_gid = 23184;
    static inline const std::string qimboPackageName = "com.vantor.qimbo";
    static inline const std::string idCardActivityName = "com.vantor.qimbo.app.ui.idcard.IdCardActivity";
    static constexpr int userRequestCode = 1002;
    static constexpr int loginRequestCode = 2002;
    static inline const std::string AgreePolicyKey = "AgreePolicy";

    void startVerify() {}
};
