#include "platform/system/Notices.h"

#include <cstdio>
#include <utility>

namespace pf {

namespace {
std::vector<std::string> messages;
}

void Notices::post(std::string text) {
    std::fprintf(stderr, "torvasse2: %s\n", text.c_str());
    messages.push_back(std::move(text));
}

std::vector<std::string> Notices::take() { return std::exchange(messages, {}); }

const std::vector<std::string>& Notices::pending() { return messages; }

void Notices::reset() { messages.clear(); }

} // namespace pf
