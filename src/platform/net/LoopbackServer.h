#pragma once
// The platform's servers stood in for on this machine: an HTTP server on 127.0.0.1 (a free port) that
// answers the routes registered with it. The game starts one when the platform hosts are left at their
// defaults; tests start their own and switch faults on to see how the client side copes.
//
// Handlers run on the server's own threads, never on the game's: they may only use what they were given
// and the request.
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pf::net {

class LoopbackServer {
public:
    struct Request {
        std::string method, path, body;
        // The path and query as they came, before any decoding.
        std::string target;
        // Query and form fields.
        std::multimap<std::string, std::string> params;
        std::multimap<std::string, std::string> headers;
        std::string param(const std::string& name) const;
    };
    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
    };
    using Handler = std::function<Reply(const Request&)>;

    enum class Fault {
        None,
        Delay,            // the reply waits until release() or the server stops
        Stall,            // no reply at all until the server stops
        Reset,            // the connection closes after the status line, before any body
        ErrorCode,        // the fault's status with a short text body
        NotJson,          // 200 with a body that is not JSON
        Truncated,        // the body is cut off halfway (the length promised the whole of it)
        Oversized,        // 200 with a body of 1 MiB + 1 bytes, its length announced
        OversizedChunked, // the same without a length, sent in chunks
    };

    // Binds 127.0.0.1 on a free port and starts serving; throws std::runtime_error when it cannot.
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    // "127.0.0.1:port".
    std::string host() const;
    // "http://127.0.0.1:port".
    std::string baseUrl() const;

    // A route for one method ("GET" also answers HEAD) and an exact path; a later one replaces it.
    void route(const std::string& method, const std::string& path, Handler handler);
    // Answers every request that no route takes (stores keyed by path); without one they get 404.
    void fallback(Handler handler);

    // Applies to every request from now on, the probe's included. `status` is the code of ErrorCode.
    void setFault(Fault fault, int status = 500);
    void clearFault() { setFault(Fault::None); }
    // Lets delayed replies go.
    void release();

    // Requests seen so far, oldest first.
    std::vector<Request> requests() const;
    std::size_t requestCount() const;
    // Requests holding a worker right now (delayed or stalled ones).
    std::size_t waiting() const;

    // The probe endpoint: the root path answers 200 with an empty body.
    static constexpr const char* PROBE_PATH = "/";

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int port_ = 0;
    std::thread thread_;
};

} // namespace pf::net
