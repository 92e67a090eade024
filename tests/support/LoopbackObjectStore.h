#pragma once
// A storage bucket on the loopback server for tests: it checks every presigned request as the real
// service would (key id, expiry against the time the test sets, signature recomputed with the test key)
// and keeps its objects in memory.
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "mobile/VerifySaveFileManager.h"
#include "platform/net/LoopbackServer.h"

class LoopbackObjectStore {
public:
    static constexpr const char* BUCKET = "test-saves";
    static constexpr const char* KEY_ID = "TESTKEYID000000000000000";
    static constexpr const char* KEY_SECRET = "testsecret00000000000000000000";

    LoopbackObjectStore() {
        server_.fallback([this](const pf::net::LoopbackServer::Request& r) { return serve(r); });
    }

    // The bucket a client of this store signs for (plain http: it is the loopback address).
    VerifySaveFileManager::Bucket bucket() const { return {BUCKET, server_.host(), KEY_ID, KEY_SECRET, "http"}; }
    pf::net::LoopbackServer& server() { return server_; }

    // The store's clock, in seconds since the epoch; requests expiring before it are refused.
    void setNow(double epochSeconds) {
        std::lock_guard lock(mutex_);
        now_ = epochSeconds;
    }
    void put(const std::string& name, const std::string& content) {
        std::lock_guard lock(mutex_);
        objects_[name] = content;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        objects_.clear();
    }
    std::optional<std::string> object(const std::string& name) const {
        std::lock_guard lock(mutex_);
        auto it = objects_.find(name);
        return it == objects_.end() ? std::nullopt : std::optional<std::string>(it->second);
    }

    // Every object's name, in name order.
    std::vector<std::string> names() const {
        std::lock_guard lock(mutex_);
        std::vector<std::string> out;
        for (const auto& [name, content] : objects_) out.push_back(name);
        return out;
    }
    // Every request that reached the store, signed or not, as "METHOD name", in arrival order.
    std::vector<std::string> requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    using Reply = pf::net::LoopbackServer::Reply;

    Reply serve(const pf::net::LoopbackServer::Request& r) {
        const std::string name = r.path.empty() ? r.path : r.path.substr(1);
        const std::string expires = r.param("Expires");
        std::string contentType;
        if (auto it = r.headers.find("Content-Type"); it != r.headers.end()) contentType = it->second;
        const std::string resource = "/" + std::string(BUCKET) + (name.empty() ? "" : "/" + name);
        const std::string expected = VerifySaveFileManager::sign(
            KEY_SECRET, VerifySaveFileManager::stringToSign(r.method, contentType, expires, resource));

        std::lock_guard lock(mutex_);
        requests_.push_back(r.method + " " + name);
        if (r.param("OSSAccessKeyId") != KEY_ID) return {403, "InvalidAccessKeyId", "application/xml"};
        if (expires.empty() || std::stod(expires) < now_) return {403, "AccessDenied: request expired", "application/xml"};
        if (r.param("Signature") != expected) return {403, "SignatureDoesNotMatch", "application/xml"};
        if (r.method == "GET") {
            auto it = objects_.find(name);
            if (it == objects_.end()) return {404, "NoSuchKey", "application/xml"};
            return {200, it->second, "text/rtf"};
        }
        if (r.method == "PUT") {
            objects_[name] = r.body;
            return {200, "", "text/plain"};
        }
        if (r.method == "DELETE") {
            objects_.erase(name);
            return {204, "", "text/plain"};
        }
        return {405, "MethodNotAllowed", "application/xml"};
    }

    mutable std::mutex mutex_;
    double now_ = 0;
    std::map<std::string, std::string> objects_;
    std::vector<std::string> requests_;
    // Last, so that it stops serving before the objects go.
    pf::net::LoopbackServer server_;
};
