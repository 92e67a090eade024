#include "platform/net/LoopbackServer.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <stdexcept>

#include "platform/net/HttpClient.h"

namespace pf::net {

// The mutex guards every plain field from routes to waiting; ended is atomic because the
// constructor polls it without the lock.
struct LoopbackServer::Impl {
    httplib::Server server;
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::map<std::pair<std::string, std::string>, Handler> routes;
    Handler fallback;
    std::vector<Request> seen;
    Fault fault = Fault::None;
    int faultStatus = 500;
    bool stopping = false;
    unsigned releases = 0;
    std::size_t waiting = 0;
    std::atomic<bool> ended{false};

    void serve(const httplib::Request& in, httplib::Response& out) {
        Request req;
        // HEAD is turned into GET before the lookup, so it finds GET routes and is also recorded
        // as GET.
        req.method = in.method == "HEAD" ? "GET" : in.method;
        req.path = in.path;
        req.target = in.target;
        req.body = in.body;
        for (const auto& [k, v] : in.params) req.params.emplace(k, v);
        for (const auto& [k, v] : in.headers) req.headers.emplace(k, v);
        // Form bodies read like queries.
        if (in.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) == 0) {
            httplib::Params form;
            httplib::detail::parse_query_text(in.body, form);
            for (const auto& [k, v] : form) req.params.emplace(k, v);
        }
        // Copied out under the lock so that the handler runs without it: a slow one does not block
        // other requests, and route() may replace it meanwhile.
        Handler handler;
        Fault f;
        int status;
        {
            std::unique_lock lock(mutex);
            seen.push_back(req);
            f = fault;
            status = faultStatus;
            auto it = routes.find({req.method, req.path});
            if (it != routes.end()) handler = it->second;
            else handler = fallback;
            if (f == Fault::Delay || f == Fault::Stall) {
                // A release is seen as a changed count, so it frees just the requests already
                // held: one arriving at count 3 goes on at 4, while one arriving at 4 waits for
                // the next. Stall looks at stopping alone.
                const unsigned ticket = releases;
                ++waiting;
                wake.wait(lock, [&] { return stopping || (f == Fault::Delay && releases != ticket); });
                --waiting;
                if (stopping) {
                    out.status = 503;
                    return;
                }
            }
        }
        switch (f) {
        case Fault::Reset:
            // Announces 64 bytes and then refuses to supply any, which makes httplib drop the
            // connection after the headers.
            out.set_content_provider(64, "application/json", [](size_t, size_t, httplib::DataSink&) { return false; });
            return;
        case Fault::ErrorCode:
            out.status = status;
            out.set_content("error", "text/plain");
            return;
        case Fault::NotJson:
            out.set_content("<html><body>Service unavailable</body></html>", "text/html");
            return;
        case Fault::Oversized:
            out.set_content(std::string(HttpClient::MAX_REPLY_BYTES + 1, 'x'), "application/json");
            return;
        case Fault::OversizedChunked:
            out.set_chunked_content_provider("application/json", [sent = std::size_t(0)](size_t, httplib::DataSink& sink) mutable {
                const std::string chunk(64 * 1024, 'x');
                // Tested before each chunk: 16 chunks make exactly 1 MiB, which is not over the
                // cap, so a 17th goes out and the total is 1,114,112 bytes.
                if (sent > HttpClient::MAX_REPLY_BYTES) {
                    sink.done();
                    return true;
                }
                sent += chunk.size();
                return sink.write(chunk.data(), chunk.size());
            });
            return;
        default: break;
        }
        Reply reply;
        if (handler) {
            try {
                reply = handler(req);
            } catch (...) {
                reply = Reply{500, "handler failed", "text/plain"};
            }
        } else {
            reply = Reply{404, "not found", "text/plain"};
        }
        out.status = reply.status;
        if (f == Fault::Truncated) {
            // Shared because the provider runs after this function has returned. An empty body is
            // replaced so that there is something to cut: its 12 characters go out as 6.
            auto body = std::make_shared<std::string>(reply.body.empty() ? std::string("{\"cut\":true}") : reply.body);
            out.set_content_provider(body->size(), reply.contentType, [body](size_t offset, size_t, httplib::DataSink& sink) {
                // The second call, for the rest, ends the transfer short of the announced length.
                if (offset > 0) return false;
                return sink.write(body->data(), body->size() / 2);
            });
            return;
        }
        out.set_content(reply.body, reply.contentType);
    }
};

std::string LoopbackServer::Request::param(const std::string& name) const {
    auto it = params.find(name);
    return it == params.end() ? std::string() : it->second;
}

LoopbackServer::LoopbackServer() : impl_(std::make_unique<Impl>()) {
    Impl* impl = impl_.get();
    // A few workers are plenty for one game and its tests (the server takes ownership of the pool).
    impl->server.new_task_queue = [] { return new httplib::ThreadPool(4); };
    auto serve = [impl](const httplib::Request& in, httplib::Response& out) { impl->serve(in, out); };
    impl->server.Get(".*", serve);
    impl->server.Post(".*", serve);
    impl->server.Put(".*", serve);
    impl->server.Delete(".*", serve);
    impl->routes[{"GET", PROBE_PATH}] = [](const Request&) { return Reply{200, "", "text/plain"}; };
    port_ = impl->server.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) throw std::runtime_error("the stand-in server cannot bind a port on 127.0.0.1");
    // The destructor joins this thread before impl_ is freed, so the bare pointer stays valid.
    thread_ = std::thread([impl] {
        impl->server.listen_after_bind();
        impl->ended = true;
    });
    // stop() only reaches a server that is listening: wait for it, so that a server dropped at once
    // still stops.
    while (!impl->server.is_running() && !impl->ended) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
    {
        // Set under the lock, so a worker between testing the condition and going to sleep cannot
        // miss the wake-up.
        std::lock_guard lock(impl_->mutex);
        impl_->stopping = true;
    }
    impl_->wake.notify_all();
    impl_->server.stop();
    if (thread_.joinable()) thread_.join();
}

std::string LoopbackServer::host() const { return "127.0.0.1:" + std::to_string(port_); }
std::string LoopbackServer::baseUrl() const { return "http://" + host(); }

void LoopbackServer::route(const std::string& method, const std::string& path, Handler handler) {
    std::lock_guard lock(impl_->mutex);
    impl_->routes[{method, path}] = std::move(handler);
}

void LoopbackServer::fallback(Handler handler) {
    std::lock_guard lock(impl_->mutex);
    impl_->fallback = std::move(handler);
}

// Requests already held keep the fault they arrived with; a delayed one still needs release()
// after the fault is cleared.
void LoopbackServer::setFault(Fault fault, int status) {
    {
        std::lock_guard lock(impl_->mutex);
        impl_->fault = fault;
        impl_->faultStatus = status;
    }
    impl_->wake.notify_all();
}

void LoopbackServer::release() {
    {
        std::lock_guard lock(impl_->mutex);
        ++impl_->releases;
    }
    impl_->wake.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->seen;
}

std::size_t LoopbackServer::requestCount() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->seen.size();
}

std::size_t LoopbackServer::waiting() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->waiting;
}

} // namespace pf::net
