#pragma once
// The own-server account mode: players sign in on the game's own account server with an account name
// and a password, or register there with their legal name and identity-card number. While a player is
// logged in a heartbeat goes out every 10 seconds, its answers feed the play-time record, and a frame
// check ends play as soon as that record says so.
//
// The panels build one of these in every edition; it stays inert until startVerify, which nothing calls
// while the hub's switch is off.
//
// Passwords, legal names, identity numbers, user ids and the device id are held in memory only and are
// never written to a log; the heartbeat's trace names the path and the reply's code alone.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "mobile/HealthyPlayData.h"
#include "mobile/HeartRes.h"
#include "mobile/LoginRes.h"
#include "mobile/VerifyPanels.h"
#include "platform/system/Timer.h"

class VerifyLoginManager {
public:
    static inline const std::string LOGIN_PATH = "/v2/user/login_s";
    static inline const std::string REGIST_PATH = "/v2/user/regist_s";
    static inline const std::string LOGOUT_PATH = "/v2/user/logout_s";
    static inline const std::string HEART_PATH = "/v1/user/heart_s";
    static constexpr double HEART_INTERVAL_MS = 10000;
    // Failed heartbeats in a row that are still borne; the next one ends play.
    static constexpr int MAX_HEART_ERRORS = 5;

    explicit VerifyLoginManager(VerifyPanels& panels);
    ~VerifyLoginManager();
    VerifyLoginManager(const VerifyLoginManager&) = delete;
    VerifyLoginManager& operator=(const VerifyLoginManager&) = delete;

    // The health announcement, then the real-name notice, then the login panel.
    void startVerify();
    int getUserId() const { return loginRes_.Id; }
    int getUserSavetxt() const { return loginRes_.Savetxt; }
    // Starts the heartbeat and the frame check unless they run (the cloud-save download ends in it).
    void startUpdate();
    void onLogoutRequest();

    // The address of one request: the own server's scheme and address, the path and the query, each
    // value percent-encoded, in the order given. Empty while no own-server address is set, so that
    // nothing can be sent.
    static std::string requestUrl(const std::string& path,
                                  const std::vector<std::pair<std::string, std::string>>& query);

    // ---- state, as the account mode keeps it ----
    bool isLoggedIn() const { return isLoggedIn_; }
    bool updating() const { return updating_; }
    bool showedAgeTip() const { return showedAgeTip_; }
    int heartErrorCount() const { return heartErrorCount_; }
    // None before the first successful login.
    const HealthyPlayData* healthyPlayData() const { return healthyPlayData_ ? &*healthyPlayData_ : nullptr; }
    const LoginRes& loginRes() const { return loginRes_; }
    const RegistRes& registRes() const { return registRes_; }
    const HeartRes& heartRes() const { return heartRes_; }

private:
    using Event = VerifyPanels::RequestEvent;

    void showRealNameTip();
    void openLoginPanel();
    void confirmLogin();
    void openRegistPanel();
    void confirmRegist();
    void checkLogin(const std::string& account, const std::string& password);
    void checkRegist(const std::string& account, const std::string& password, const std::string& name,
                     const std::string& cid);
    // Login and registration go through the panels' full request, so that one which cannot be sent
    // at all reaches `failed` too.
    void send(const std::string& url, void (VerifyLoginManager::*complete)(const Event&),
              void (VerifyLoginManager::*failed)());
    void onLoginComplete(const Event& event);
    void onLoginFailed();
    void onRegistComplete(const Event& event);
    void onRegistFailed();
    void startGame();
    void update();
    void startHeartTimer();
    void heartTimerHandler();
    void onHeartComplete(const Event& event);
    void onHeartIoError();
    void resetLoginData();
    void onLogoutComplete(const Event& event);
    void onLogoutIoError();
    void tip(VerifyPanels::Callback then, std::optional<std::string> text, const std::string& title = "提示信息",
             const std::string& button = "确认");
    // Runs a member of this manager unless the manager is gone by then.
    template <class... Args> auto guarded(void (VerifyLoginManager::*member)(Args...)) {
        return [alive = std::weak_ptr<bool>(alive_), this, member](Args... args) {
            if (alive.lock()) (this->*member)(args...);
        };
    }

    VerifyPanels& panels_;
    bool isLoggedIn_ = false;
    bool updating_ = false;
    bool showedAgeTip_ = false;
    int heartErrorCount_ = 0;
    std::string account_, password_, name_, cid_;
    std::optional<HealthyPlayData> healthyPlayData_;
    LoginRes loginRes_;
    RegistRes registRes_;
    HeartRes heartRes_;
    std::unique_ptr<pf::Timer> heartTimer_;
    int frameCheck_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
