#pragma once
// The platform layer's debug console. Off in this edition: nothing is written unless a sink is set
// (tests set one to see what would be written). Never pass ids, tokens or secrets to it.
#include <functional>
#include <string>
#include <string_view>

namespace pf {

class DebugConsole {
public:
    DebugConsole() = delete;
    static void write(std::string_view text) {
        if (sink) sink(std::string(text));
    }
    static inline std::function<void(const std::string&)> sink;
};

} // namespace pf
