#pragma once
// The platform layer's one door to the device's native side: a context of the native extension, native
// functions called by name with their results read as text, truth values or whole numbers, a default
// answer where a call fails, and the context's status events passed on to this wrapper's listeners.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/native/NativeExtension.h"

class JavaContext {
public:
    static inline const std::string Tag = "Android";
    static inline const std::string ExtensionID = "com.verify.ane";
    static inline const std::string ContextType = "JavaAne";

    // Opens the context; a failure to open reaches the caller.
    JavaContext();
    ~JavaContext();
    JavaContext(const JavaContext&) = delete;
    JavaContext& operator=(const JavaContext&) = delete;

    // ---- status events (code, level), passed on unchanged ----
    using StatusListener = std::function<void(const std::string& code, const std::string& level)>;
    int addStatusListener(StatusListener listener);
    void removeStatusListener(int id);

    // Failures answered with a default.
    std::string getDeviceId();
    bool checkApkInstall(const std::string& packageName);
    int checkApkVersion(const std::string& packageName);
    void activeActivity(const std::string& packageName, const std::string& activityName, int requestCode,
                        const std::string& extraInfo);
    bool checkBackground(bool defaultValue = false);
    bool checkNetwork(bool defaultValue = false);
    void activeIntent(const std::string& packageName, const std::string& activityName, int requestCode,
                      const std::string& extraInfo);
    void activeFromPackage(const std::string& packageName);
    std::string getDeviceInfo();
    std::string getGUID();
    std::string getIMEID();
    std::string getInstallationID();
    // The key goes along only when given and not empty.
    std::string rsaEncrypt(const std::string& message, const std::string& publicKey = "");
    std::string rsaDecrypt(const std::string& message, const std::string& publicKey = "");

    // Failures reach the caller.
    void showToastMessage(const std::string& message);
    void activeApp(const std::string& address);
    void quitApp();
    void dispatchStatusEvent();
    void receiver();
    // Passes the button labels up to the last one that is not empty; none (null) where not given.
    void alertDialog(const std::string& tag, const std::string& title, const std::string& message, bool cancelable = true,
                     const std::optional<std::string>& button1 = std::nullopt,
                     const std::optional<std::string>& button2 = std::nullopt,
                     const std::optional<std::string>& button3 = std::nullopt);

    // Releases the native context when one is open.
    void disposeContext();
    static bool isNullOrEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }

private:
    void openContext();
    pf::NativeValue invoke(const std::string& function, const std::vector<pf::NativeValue>& args = {});
    // Calls; a failure is written to the debug console and swallowed (the caller answers its default).
    bool tryInvoke(const std::string& function, const std::vector<pf::NativeValue>& args, pf::NativeValue& result);
    void relay(const std::string& code, const std::string& level);

    std::unique_ptr<pf::NativeContext> context_;
    std::map<int, StatusListener> listeners_;
    int nextListener_ = 1;
};
