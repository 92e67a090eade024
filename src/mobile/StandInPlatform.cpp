#include "mobile/StandInPlatform.h"

#include <memory>

#include "mobile/PlatformSettings.h"
#include "mobile/StandInHeartbeat.h"
#include "mobile/StandInLoginActivity.h"
#include "mobile/StandInPolicyPages.h"
#include "mobile/StandInRealNameActivity.h"
#include "mobile/StandInVersionEndpoint.h"
#include "mobile/VerifyQimbo.h"
#include "platform/system/BuildInfo.h"
#include "platform/native/DesktopNative.h"
#include "platform/system/Notices.h"

namespace {
std::unique_ptr<pf::net::LoopbackServer>& running() {
    static std::unique_ptr<pf::net::LoopbackServer> server;
    return server;
}
// Remembers a failed start, so that later calls neither try again nor post the notice again until
// reset().
bool& failed() {
    static bool f = false;
    return f;
}
} // namespace

pf::net::LoopbackServer* StandInPlatform::server() {
    auto& s = running();
    if (!s && !failed()) {
        try {
            s = std::make_unique<pf::net::LoopbackServer>();
            StandInHeartbeat::serve(*s);
            StandInVersionEndpoint::install(*s, StandInVersionEndpoint::fromSettings(),
                                            PlatformSettings::secret(PlatformSettings::Secret::VersionToken));
            StandInPolicyPages::install(*s);
        } catch (const std::exception&) {
            failed() = true;
            pf::Notices::post("The stand-in platform server cannot start on this machine; the platform's services are unavailable.");
        }
    }
    return s.get();
}

void StandInPlatform::installNative() {
    // The desktop side is installed before its tables are filled. installed maps a package to its
    // version, and activities maps "package/activity" to the function that opens it; the game's
    // own package is entered as well.
    pf::DesktopNative::install();
    pf::DesktopNative::installed[PLATFORM_APP_PACKAGE] = PlatformSettings::platformAppVersion();
    pf::DesktopNative::installed[pf::build::packageId] = pf::build::versionCode;
    pf::DesktopNative::activities[PLATFORM_APP_PACKAGE + "/" + VerifyQimbo::userInfoActivityName()] = StandInLoginActivity::start;
    // The app's game page: it comes to the front and the game waits behind it; nothing is answered.
    pf::DesktopNative::activities[PLATFORM_APP_PACKAGE + "/" + PLATFORM_APP_PACKAGE] = [](pf::DesktopNative::ActivityStart) {
        pf::Notices::post("Qimbo：已打开本游戏的详情页。");
    };
    pf::DesktopNative::activities[PLATFORM_APP_PACKAGE + "/" + VerifyQimbo::idCardActivityName] = &StandInRealNameActivity::start;
}

void StandInPlatform::reset() {
    // The server goes first, so that no request is being answered while the heartbeat's users are
    // cleared. Clearing the failure flag lets the next server() call try again.
    running().reset();
    failed() = false;
    StandInHeartbeat::reset();
    StandInRealNameActivity::reset();
    StandInLoginActivity::reset();
    pf::DesktopNative::reset();
    pf::NativeExtension::opener = nullptr;
}
