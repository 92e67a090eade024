#pragma once
// Polls an HTTP client until a condition holds. Replies from the loopback server take real time; the
// bound only keeps a broken test from hanging, nothing is measured.
#include <functional>

#include "platform/net/HttpClient.h"

inline bool pollUntil(pf::net::HttpClient& client, const std::function<bool()>& done, int rounds = 600) {
    for (int i = 0; i < rounds && !done(); ++i) client.wait(50);
    return done();
}
