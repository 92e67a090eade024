/*
 * Runs the login as a chain: startLogin finishes at once in test mode, otherwise the app is
 * checked and its login activity started. The outcome arrives later through userInfoCompleted,
 * which passes the record to onUserInfoCompleted or opens a window to retry or quit. pending_
 * marks the time between the start and that call.
 */
#include "mobile/VerifyQimboLogin.h"

#include <exception>
#include <utility>

#include "mobile/JavaContext.h"
#include "mobile/PlatformSettings.h"
#include "mobile/StringUtils.h"
#include "mobile/VerifyPanels.h"
#include "mobile/VerifyQimbo.h"
#include "mobile/VerifyTool.h"

VerifyQimboLogin::VerifyQimboLogin(VerifyTool& hub, VerifyPanels& panels, JavaContext* javaContext)
    : hub_(hub), panels_(panels), javaContext_(javaContext) {
    Instance = this;
}

VerifyQimboLogin::~VerifyQimboLogin() {
    // A newer login object may have taken over Instance; its registration must survive this one's
    // end.
    if (Instance == this) Instance = nullptr;
}

void VerifyQimboLogin::startLogin() {
    if (VerifyQimbo::isTest) {
        // Test mode succeeds with a null record, so the completion action has to accept null.
        userInfoCompleted(nullptr, true);
        return;
    }
    startCheckQimboApp();
}

void VerifyQimboLogin::startCheckQimboApp() {
    const std::string& app = VerifyQimbo::qimboPackageName;
    std::string problem;
    if (!hub_.checkApkInstall(app)) {
        problem = notInstalledTip;
    } else {
        // Without a wrapper the version counts as -1, which fails against a minimum of 0 or more.
        const int version = javaContext_ ? javaContext_->checkApkVersion(app) : -1;
        if (version < VerifyQimbo::qimboMinVersion) problem = tooOldTip;
    }
    if (problem.empty()) {
        checkQimboLogin();
        return;
    }
    panels_.openWindowOfOneButton(VerifyQimbo::tipFriendlyTitle, problem, downloadButtonText,
                                  [this] { downloadQimboAndQuit(); });
}

void VerifyQimboLogin::checkQimboLogin() {
    try {
        panels_.showProcess(true);
        panels_.setProcessText(VerifyQimbo::maskTip);
        const std::string extra = extraInfo(PlatformSettings::secret(PlatformSettings::Secret::SignInfo));
        // Pending before the start: an app may answer at once.
        pending_ = true;
        hub_.activeActivity(VerifyQimbo::qimboPackageName, VerifyQimbo::userInfoActivityName(),
                            VerifyQimbo::loginRequestCode, extra);
    } catch (const std::exception& e) {
        // The start threw, so no result is awaited. Retry goes back to the app check, while a
        // retry after a failed login goes straight to checkQimboLogin.
        pending_ = false;
        panels_.showProcess(false);
        panels_.openWindowOfTwoButton(
            VerifyQimbo::tipWindowTitle, e.what(), VerifyQimbo::tipQuitGame, VerifyQimbo::retryButtonText,
            [this] { panels_.quitGame(); }, [this] { startCheckQimboApp(); });
    }
}

void VerifyQimboLogin::userInfoCompleted(std::shared_ptr<VerifyQimboUserInfo> info, bool success) {
    // Cleared before the completion action runs, so loginPending is already false inside it.
    pending_ = false;
    userInfo = std::move(info);
    if (userInfo) VerifyTool::appDebug(userInfo->printString());
    if (success) {
        // Calls a copy, so the action may replace or clear the member while it runs.
        if (auto done = onUserInfoCompleted) done(userInfo);
        return;
    }
    panels_.openWindowOfTwoButton(
        loginFailedTitle, loginFailedTip, VerifyQimbo::tipQuitGame, VerifyQimbo::retryButtonText,
        [this] { panels_.quitGame(); }, [this] { checkQimboLogin(); });
}

void VerifyQimboLogin::downloadQimboAndQuit() {
    VerifyPanels::openURL(VerifyQimbo::qimboDownloadUrl());
    panels_.quitGame();
}

std::string VerifyQimboLogin::extraInfo(const std::string& signInfo) {
    return StringUtils::extraInfo({
        {"app_id", std::to_string(loginAppid), "s"},
        {"sign_info", signInfo, "s"},
        {"need_auto_intent_login", "true", "b"},
        {"user_info_sdk_quest", "login_from_paysdk", "s"},
    });
}
