/*
 * Holds one native extension context, calls functions on it by name and forwards its status events
 * to registered listeners. Calls take one of two paths: tryInvoke catches a failed call, logs it
 * and lets the method answer a default, while invoke lets the exception through. Both open a
 * context first when none is held, so a call after disposeContext creates a new one. The listeners
 * are kept in this object, not in the context, and so outlive such a replacement.
 */
#include "mobile/JavaContext.h"

#include "platform/system/DebugConsole.h"

JavaContext::JavaContext() {
    openContext();
    pf::DebugConsole::write("new JavaContext");
}

JavaContext::~JavaContext() { disposeContext(); }

void JavaContext::openContext() {
    if (context_) return;
    context_ = pf::NativeExtension::createContext(ExtensionID, ContextType);
    // The callback captures this, so it must not outlive the wrapper; disposeContext, which the
    // destructor also runs, takes it off again.
    context_->onStatus = [this](const std::string& code, const std::string& level) { relay(code, level); };
}

void JavaContext::disposeContext() {
    if (!context_) return;
    // Cleared before the release, so that letting go of the context cannot call back into an
    // object that may be in its destructor.
    context_->onStatus = nullptr;
    context_.reset();
}

int JavaContext::addStatusListener(StatusListener listener) {
    // Ids count up and are not reused, so removing with an old id cannot hit a listener added
    // later.
    const int id = nextListener_++;
    listeners_.emplace(id, std::move(listener));
    return id;
}

void JavaContext::removeStatusListener(int id) { listeners_.erase(id); }

void JavaContext::relay(const std::string& code, const std::string& level) {
    // A copy: a listener may add or remove listeners.
    const auto listeners = listeners_;
    // The lookup in the live map skips a listener that an earlier one removed during this same
    // event. One added during the event is not in the copy and first hears the next event. An
    // empty std::function is passed over, as calling it would throw.
    for (const auto& [id, listener] : listeners)
        if (listeners_.count(id) && listener) listener(code, level);
}

pf::NativeValue JavaContext::invoke(const std::string& function, const std::vector<pf::NativeValue>& args) {
    openContext();
    return context_->call(function, args);
}

bool JavaContext::tryInvoke(const std::string& function, const std::vector<pf::NativeValue>& args, pf::NativeValue& result) {
    // Opening is outside the guard: a context that cannot be opened fails every operation.
    openContext();
    try {
        result = context_->call(function, args);
        return true;
    } catch (const std::exception& e) {
        pf::DebugConsole::write(e.what());
    } catch (...) {
        // What was thrown does not derive from std::exception, so there is no what() text to log.
        pf::DebugConsole::write("a native call failed");
    }
    return false;
}

namespace {
std::vector<pf::NativeValue> withKey(const std::string& message, const std::string& key) {
    std::vector<pf::NativeValue> args{message};
    // Without a key the list has one element, so the native function sees a missing argument, not
    // an empty one.
    if (!key.empty()) args.emplace_back(key);
    return args;
}
} // namespace

std::string JavaContext::getDeviceId() {
    pf::NativeValue r;
    // A failed call answers "", which the caller cannot tell from an empty text sent by the
    // device.
    return tryInvoke("GetDeviceId", {}, r) ? pf::nativeText(r) : "";
}

bool JavaContext::checkApkInstall(const std::string& packageName) {
    pf::NativeValue r;
    return tryInvoke("CheckApkInstall", {packageName}, r) ? pf::nativeBool(r) : false;
}

int JavaContext::checkApkVersion(const std::string& packageName) {
    pf::NativeValue r;
    // A failed call answers -1; other values are the native result read as a whole number.
    return tryInvoke("CheckApkVersion", {packageName}, r) ? pf::nativeInt(r) : -1;
}

void JavaContext::activeActivity(const std::string& packageName, const std::string& activityName, int requestCode,
                                 const std::string& extraInfo) {
    pf::NativeValue r;
    // The result is ignored, so a failed start shows up only in the debug console. A context that
    // cannot be opened still throws.
    tryInvoke("ActiveActivity", {packageName, activityName, requestCode, extraInfo}, r);
}

bool JavaContext::checkBackground(bool defaultValue) {
    pf::NativeValue r;
    // The caller chooses what a failed query counts as, since neither true nor false suits every
    // use.
    return tryInvoke("CheckBackground", {}, r) ? pf::nativeBool(r) : defaultValue;
}

bool JavaContext::checkNetwork(bool defaultValue) {
    pf::NativeValue r;
    return tryInvoke("CheckNetwork", {}, r) ? pf::nativeBool(r) : defaultValue;
}

void JavaContext::activeIntent(const std::string& packageName, const std::string& activityName, int requestCode,
                               const std::string& extraInfo) {
    pf::NativeValue r;
    tryInvoke("ActiveIntent", {packageName, activityName, requestCode, extraInfo}, r);
}

void JavaContext::activeFromPackage(const std::string& packageName) {
    pf::NativeValue r;
    tryInvoke("ActiveFromPackage", {packageName}, r);
}

std::string JavaContext::getDeviceInfo() {
    pf::NativeValue r;
    return tryInvoke("GetDeviceInfo", {}, r) ? pf::nativeText(r) : "";
}

std::string JavaContext::getGUID() {
    pf::NativeValue r;
    return tryInvoke("GetGUID", {}, r) ? pf::nativeText(r) : "";
}

std::string JavaContext::getIMEID() {
    pf::NativeValue r;
    return tryInvoke("GetIMEID", {}, r) ? pf::nativeText(r) : "";
}

std::string JavaContext::getInstallationID() {
    pf::NativeValue r;
    return tryInvoke("GetInstallationID", {}, r) ? pf::nativeText(r) : "";
}

std::string JavaContext::rsaEncrypt(const std::string& message, const std::string& publicKey) {
    pf::NativeValue r;
    return tryInvoke("RsaEncrypt", withKey(message, publicKey), r) ? pf::nativeText(r) : "";
}

std::string JavaContext::rsaDecrypt(const std::string& message, const std::string& publicKey) {
    pf::NativeValue r;
    return tryInvoke("RsaDecrypt", withKey(message, publicKey), r) ? pf::nativeText(r) : "";
}

void JavaContext::showToastMessage(const std::string& message) { invoke("ShowToastMessage", {message}); }
void JavaContext::activeApp(const std::string& address) { invoke("ActiveApp", {address}); }
void JavaContext::quitApp() { invoke("QuitAPP"); }
void JavaContext::dispatchStatusEvent() { invoke("DispatchStatusEvent"); }
void JavaContext::receiver() { invoke("Receiver"); }

void JavaContext::alertDialog(const std::string& tag, const std::string& title, const std::string& message, bool cancelable,
                              const std::optional<std::string>& button1, const std::optional<std::string>& button2,
                              const std::optional<std::string>& button3) {
    std::vector<pf::NativeValue> args{tag, title, message, cancelable};
    // A label that is not given becomes a null value instead of being left out, which keeps the
    // later labels at their own argument positions.
    auto label = [](const std::optional<std::string>& b) -> pf::NativeValue {
        if (b) return *b;
        return std::monostate{};
    };
    // The last label with text sets how many are passed. With "OK", none and "Cancel" the count is
    // 3 and the arguments are "OK", null, "Cancel"; with only "OK" it is 1. A label that is given
    // but empty goes along as empty text when a later one has text.
    int count = 0;
    if (!isNullOrEmpty(button3))
        count = 3;
    else if (!isNullOrEmpty(button2))
        count = 2;
    else if (!isNullOrEmpty(button1))
        count = 1;
    const std::optional<std::string>* buttons[] = {&button1, &button2, &button3};
    for (int i = 0; i < count; ++i) args.push_back(label(*buttons[i]));
    invoke("AlertDialog", args);
}
