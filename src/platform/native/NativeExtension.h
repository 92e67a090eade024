#pragma once
// The door to native code on the device: a context opened by extension id and context type, native
// functions called by name, and status events (a code and a level text) the native side sends back.
// The program installs what opens contexts: on a desktop the stand-in of the platform (DesktopNative),
// in tests a scripted fake.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace pf {

// A value passed to or returned from a native function; monostate is null.
using NativeValue = std::variant<std::monostate, bool, int, double, std::string>;

// A native call that failed, or a context that cannot be opened.
class NativeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class NativeContext {
public:
    virtual ~NativeContext() = default;
    // Throws (NativeError or anything else) when the call fails.
    virtual NativeValue call(const std::string& function, const std::vector<NativeValue>& args) = 0;
    // Set by the owner: receives every status event (code, level) on the game's thread.
    std::function<void(const std::string&, const std::string&)> onStatus;

protected:
    void dispatchStatus(const std::string& code, const std::string& level) {
        if (auto handler = onStatus) handler(code, level);
    }
};

class NativeExtension {
public:
    NativeExtension() = delete;
    using Opener = std::function<std::unique_ptr<NativeContext>(const std::string& extensionId, const std::string& contextType)>;
    // Throws NativeError when nothing is installed or the opener finds no such extension.
    static std::unique_ptr<NativeContext> createContext(const std::string& extensionId, const std::string& contextType) {
        if (!opener) throw NativeError("no native extension is installed");
        auto context = opener(extensionId, contextType);
        if (!context) throw NativeError("the native extension " + extensionId + " is not available");
        return context;
    }
    static inline Opener opener;
};

// Readers of native results: a value of another kind reads as the usual conversion.
std::string nativeText(const NativeValue& v);
bool nativeBool(const NativeValue& v);
int nativeInt(const NativeValue& v);

} // namespace pf
