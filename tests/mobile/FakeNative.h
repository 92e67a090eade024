#pragma once
// A scripted native extension: records every call, answers from a table, fails where told to, and sends
// status events on request.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/native/NativeExtension.h"

class FakeNative : public pf::NativeContext {
public:
    struct Call {
        std::string function;
        std::vector<pf::NativeValue> args;
    };
    std::vector<Call> calls;
    std::map<std::string, pf::NativeValue> answers;
    std::set<std::string> failing;

    pf::NativeValue call(const std::string& function, const std::vector<pf::NativeValue>& args) override {
        calls.push_back({function, args});
        if (failing.count(function)) throw pf::NativeError(function + " failed");
        auto it = answers.find(function);
        return it == answers.end() ? pf::NativeValue{} : it->second;
    }
    void emit(const std::string& code, const std::string& level) { dispatchStatus(code, level); }

    // Installs a fake as the extension; the pointer stays valid while the context that owns it lives.
    static FakeNative*& installed() {
        static FakeNative* last = nullptr;
        return last;
    }
    static int& opens() {
        static int n = 0;
        return n;
    }
    static void install() {
        opens() = 0;
        pf::NativeExtension::opener = [](const std::string&, const std::string&) -> std::unique_ptr<pf::NativeContext> {
            ++opens();
            auto fake = std::make_unique<FakeNative>();
            installed() = fake.get();
            return fake;
        };
    }
};
