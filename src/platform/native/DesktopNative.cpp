/*
 * Answers native calls by name from static tables that play the device: installed packages,
 * activities and the place of the device id. ActiveActivity returns null and its answer comes
 * later through onStatus, when the activity calls reply; the other calls return their result
 * directly. Failures, unknown function names included, are thrown as NativeError.
 */
#include "platform/native/DesktopNative.h"

#include <SDL.h>

#include <cmath>
#include <memory>

#include "platform/storage/LocalStore.h"
#include "platform/system/Notices.h"
#include "platform/system/SecureRandom.h"

namespace pf {

namespace {

// The reference points into args or at the static empty text, so it must not outlive args. Null
// reads as empty; a missing argument or another kind throws.
const std::string& textArg(const std::vector<NativeValue>& args, std::size_t i) {
    static const std::string none;
    if (i >= args.size()) throw NativeError("missing argument");
    if (auto* s = std::get_if<std::string>(&args[i])) return *s;
    if (std::holds_alternative<std::monostate>(args[i])) return none;
    throw NativeError("a text argument was expected");
}

bool windowInBackground() {
    // Without SDL video there is no window to lose focus, so a headless run counts as in front.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    return SDL_GetKeyboardFocus() == nullptr;
}

} // namespace

DesktopNative::DesktopNative() = default;
DesktopNative::~DesktopNative() { *alive_ = false; }

NativeValue DesktopNative::call(const std::string& function, const std::vector<NativeValue>& args) {
    if (function == "GetDeviceId") {
        LocalStore& store = LocalStore::get(deviceStore);
        auto& data = store.data();
        auto it = data.find(deviceEntry);
        // An entry that is absent, empty or not a string is replaced by a new id, which later
        // calls then find.
        if (it != data.end() && it->is_string() && !it->get<std::string>().empty()) return it->get<std::string>();
        const std::string id = SecureRandom::uuid4();
        data[deviceEntry] = id;
        store.flush();
        return id;
    }
    if (function == "CheckApkInstall") return installed.count(textArg(args, 0)) != 0;
    if (function == "CheckApkVersion") {
        auto it = installed.find(textArg(args, 0));
        if (it == installed.end()) throw NativeError("the package is not installed");
        return it->second;
    }
    if (function == "ActiveActivity") {
        const std::string& package = textArg(args, 0);
        const std::string& activity = textArg(args, 1);
        auto it = activities.find(package + "/" + activity);
        if (it == activities.end()) throw NativeError("no such activity");
        ActivityStart start;
        start.package = package;
        start.activity = activity;
        // -1 when left out, but a null argument reads as 0.
        start.requestCode = args.size() > 2 ? nativeInt(args[2]) : -1;
        start.extraInfo = args.size() > 3 ? textArg(args, 3) : std::string();
        std::weak_ptr<bool> alive = alive_;
        // Shared by all copies of reply, so they send one answer between them.
        auto answered = std::make_shared<bool>(false);
        start.reply = [this, alive, answered](const std::string& level) {
            // The weak pointer expires with the context, so a late reply returns before it touches
            // this.
            if (alive.expired() || *answered) return;
            *answered = true;
            dispatchStatus("onActivityResult", level);
        };
        // Run from a copy, so the activity may change the table meanwhile.
        Activity run = it->second;
        run(std::move(start));
        return {};
    }
    if (function == "ShowToastMessage") {
        Notices::post(textArg(args, 0));
        return {};
    }
    if (function == "CheckBackground") return background ? background() : windowInBackground();
    throw NativeError("the desktop stand-in has no native function " + function);
}

void DesktopNative::install() {
    NativeExtension::opener = [](const std::string&, const std::string&) -> std::unique_ptr<NativeContext> {
        return std::make_unique<DesktopNative>();
    };
}

void DesktopNative::reset() {
    installed.clear();
    activities.clear();
    deviceStore = "tag_playerprefs";
    deviceEntry = "nativeDeviceId";
    background = nullptr;
}

} // namespace pf
