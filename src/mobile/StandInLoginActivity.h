#pragma once
// The stand-in platform app's login activity: an overlay above the platform layer's panels offering two
// test accounts, an adult and a minor, and cancel. Its answer is the result text the platform's app
// sends ("requestCode=2002;resultCode=100;key=value;..."). It checks the game's extra-info first, as the
// app does, and answers a game it does not recognise with a failure at once.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/Clip.h"
#include "platform/native/DesktopNative.h"

class StandInLoginActivity : public pf::Clip {
public:
    struct Account {
        std::string id, nick, type;
    };
    static inline const Account adultAccount{"20260001", "测试成年玩家", "1"};
    static inline const Account minorAccount{"20260002", "测试未成年玩家", "1"};

    // Android's result codes: cancelled, and the platform's own success and failure codes.
    static inline const std::string RESULT_OK = "100";
    static inline const std::string RESULT_CANCELED = "0";
    static inline const std::string RESULT_FAILED = "-1";

    ~StandInLoginActivity() override;

    // The activity as the stand-in device registers it.
    static void start(pf::DesktopNative::ActivityStart start);
    // The overlay that shows, or none.
    static StandInLoginActivity* showing();

    // What its buttons do.
    void logIn(const Account& account);
    void cancel();

    // "requestCode=N;resultCode=R" followed by the pairs.
    static std::string resultText(int requestCode, const std::string& resultCode,
                                  const std::vector<std::pair<std::string, std::string>>& pairs);

    // Closes any overlay without answering (tests).
    static void reset();

private:
    explicit StandInLoginActivity(pf::DesktopNative::ActivityStart start);
    void build();
    void answer(const std::string& resultCode, const std::vector<std::pair<std::string, std::string>>& pairs);

    pf::DesktopNative::ActivityStart start_;
};
