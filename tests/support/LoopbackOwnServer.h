#pragma once
// The game's own account server on the loopback server for tests: its four endpoints answer from a
// script, one queued reply per request, and fall back to a standing reply (a good one unless the test
// changes it) when the queue is empty. Requests stay recorded on the server underneath.
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "mobile/VerifyLoginManager.h"
#include "platform/net/LoopbackServer.h"

class LoopbackOwnServer {
public:
    using Reply = pf::net::LoopbackServer::Reply;
    using Request = pf::net::LoopbackServer::Request;

    // The standing login reply: an adult (a whole day left) with this id.
    static constexpr int USER_ID = 1001;
    static constexpr double UTC_NOW = 1'800'000'000.5;

    LoopbackOwnServer() {
        standing_[VerifyLoginManager::LOGIN_PATH] = json({{"code", 0}, {"Info", "登录成功"}, {"Account", "player1"},
                                                          {"Id", USER_ID}, {"TodayGameMinites", 86400},
                                                          {"UTCNow", UTC_NOW}, {"Diamond", 0}, {"Savetxt", 5}});
        standing_[VerifyLoginManager::REGIST_PATH] = json({{"code", 0}, {"Info", "注册成功"}, {"Adult", 1}});
        standing_[VerifyLoginManager::LOGOUT_PATH] = json({{"code", 0}, {"Info", "已退出登录"}});
        standing_[VerifyLoginManager::HEART_PATH] =
            json({{"code", 0}, {"Info", ""}, {"TodayGameMinites", 86400}, {"UTCNow", UTC_NOW}});
        for (const auto& [path, reply] : standing_)
            server_.route("GET", path, [this, path = path](const Request&) { return next(path); });
    }

    static Reply json(const nlohmann::json& body) { return Reply{200, body.dump(), "application/json"}; }
    static Reply text(const std::string& body) { return Reply{200, body, "text/plain"}; }
    static Reply status(int code) { return Reply{code, "error", "text/plain"}; }

    // The next reply of an endpoint, after those already queued.
    void queue(const std::string& path, Reply reply) {
        std::lock_guard lock(mutex_);
        queued_[path].push_back(std::move(reply));
    }
    // What the endpoint answers once its queue is empty.
    void standing(const std::string& path, Reply reply) {
        std::lock_guard lock(mutex_);
        standing_[path] = std::move(reply);
    }

    std::vector<Request> requests(const std::string& path) const {
        std::vector<Request> out;
        for (auto& r : server_.requests())
            if (r.path == path) out.push_back(std::move(r));
        return out;
    }

    pf::net::LoopbackServer& server() { return server_; }
    std::string host() const { return server_.host(); }

private:
    Reply next(const std::string& path) {
        std::lock_guard lock(mutex_);
        auto& q = queued_[path];
        if (q.empty()) return standing_[path];
        Reply r = std::move(q.front());
        q.pop_front();
        return r;
    }

    mutable std::mutex mutex_;
    std::map<std::string, std::deque<Reply>> queued_;
    std::map<std::string, Reply> standing_;
    // Last, so that it stops serving before the script goes.
    pf::net::LoopbackServer server_;
};
