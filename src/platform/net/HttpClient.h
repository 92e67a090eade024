#pragma once
// HTTP client on libcurl's multi interface: requests run without blocking and finish on the game's
// thread when the program polls (once per loop). Only http and https addresses are taken; replies are
// capped at 1 MiB, and a longer one fails as an input/output error. Every request ends: one that cannot
// connect, or has not finished, within the client's time-outs fails like a broken transfer, and no
// connection outlives its request.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace pf::net {

struct HttpRequest {
    std::string url;
    // GET, POST, PUT, DELETE or HEAD.
    std::string method = "GET";
    std::string body;
    // Sent with a body; empty sends none.
    std::string contentType;
    std::vector<std::pair<std::string, std::string>> headers;
};

struct HttpResult {
    // A whole reply arrived (of any status). False: the transfer failed (refused, reset, cut short, too
    // long) and `error` says why in words fit for a log (never the address or the body).
    bool complete = false;
    long status = 0;
    std::string body;
    std::string error;
    bool tooLarge = false;
};

// A request that cannot be started at all (a bad address or method).
class HttpStartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Real time, whatever the game's clock does: well beyond the platform layer's own 5 s waits, so that
// those still decide, yet a host that never answers cannot hold a request open for ever.
struct HttpTimeouts {
    long connectMs = 30'000;
    long totalMs = 30'000;
};

class HttpClient {
public:
    static constexpr std::size_t MAX_REPLY_BYTES = std::size_t(1) << 20;
    using Callback = std::function<void(HttpResult&)>;
    using CallId = std::uint64_t;
    using Timeouts = HttpTimeouts;

    explicit HttpClient(Timeouts timeouts = Timeouts{});
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a request; `done` runs once from a later poll. Throws HttpStartError when it cannot start.
    CallId send(const HttpRequest& request, Callback done);
    // Drops a request in flight; its callback never runs. Unknown ids are ignored.
    void cancel(CallId id);
    bool inFlight(CallId id) const;
    std::size_t inFlightCount() const;
    const Timeouts& timeouts() const { return timeouts_; }

    // Moves the transfers on and runs the callbacks of those that finished.
    void poll();
    // Waits up to `ms` for network activity, then polls (tools and tests; the game only polls).
    void wait(int ms);

    // The game's client, made on first use.
    static HttpClient& shared();
    // Polls the game's client when it exists.
    static void pollShared();
    // Cancels a request of the game's client when the client exists.
    static void cancelShared(CallId id);
    // Whether a client is still there (class-level holders of requests may outlive it at exit).
    static bool exists(const HttpClient* client);
    // Drops the game's client and every request in it; the next one is made with these time-outs (tests).
    static void resetShared(Timeouts next = Timeouts{});

private:
    struct Transfer;
    struct MultiDeleter {
        void operator()(void* multi) const;
    };
    Timeouts timeouts_;
    std::unique_ptr<void, MultiDeleter> multi_;
    std::map<CallId, std::unique_ptr<Transfer>> transfers_;
    CallId nextId_ = 1;
};

// "a=1&b=2" with every name and value percent-encoded (form bodies and queries).
std::string formEncode(const std::vector<std::pair<std::string, std::string>>& fields);
std::string percentEncode(const std::string& text);

} // namespace pf::net
