/*
 * Queues messages in one process-wide list, in posting order, until a take moves them out.
 */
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

std::vector<std::string> Notices::take(const std::function<bool(const std::string&)>& which) {
    std::vector<std::string> taken, kept;
    // Both halves keep their order. The predicate must not post: growing the list here would
    // invalidate the loop.
    for (std::string& m : messages) (which(m) ? taken : kept).push_back(std::move(m));
    messages = std::move(kept);
    return taken;
}

const std::vector<std::string>& Notices::pending() { return messages; }

void Notices::reset() { messages.clear(); }

} // namespace pf
