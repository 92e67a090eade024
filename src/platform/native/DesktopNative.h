#pragma once
// The desktop stand-in of the native extension and of the platform's app: a device id it keeps in a
// local store, installed-package and version answers for the apps registered with it, activities that
// the stand-in app provides (each answers later with a status event), a toast shown as a notice, and
// whether the game's window is in the background.
#include <functional>
#include <map>
#include <string>

#include "platform/native/NativeExtension.h"

namespace pf {

class DesktopNative : public NativeContext {
public:
    // What an activity is started with; `reply` sends the status event "onActivityResult" with the
    // level text given (once; later calls are ignored).
    struct ActivityStart {
        std::string package, activity, extraInfo;
        int requestCode = -1;
        std::function<void(const std::string& level)> reply;
    };
    using Activity = std::function<void(ActivityStart)>;

    DesktopNative();
    ~DesktopNative() override;
    NativeValue call(const std::string& function, const std::vector<NativeValue>& args) override;

    // ---- the stand-in device, shared by every context ----
    // Installed packages and their version codes.
    static inline std::map<std::string, int> installed;
    // Activities by "package/activity".
    static inline std::map<std::string, Activity> activities;
    // The local store that keeps the device id, and its entry.
    static inline std::string deviceStore = "tag_playerprefs";
    static inline std::string deviceEntry = "nativeDeviceId";
    // Whether the application is in the background; unset: the game's window lacks input focus.
    static inline std::function<bool()> background;
    // Installs the stand-in as the extension opener for every id.
    static void install();
    static void reset();

private:
    // Tells a late activity reply whether its context still exists.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace pf
