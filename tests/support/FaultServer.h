#pragma once
// A host on 127.0.0.1 (a free port) that answers every request with one fault, and counts the
// connections its callers hold open. It reads each request whole (head and announced body) before it
// acts, so what a client sees is the fault alone. Faulty replies close the server's side; a connection
// counts as open until the client closes its side too (a reset closes both at once). One thread polls the sockets
// in short rounds and ends with the server.
#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>

class FaultServer {
public:
    enum class Mode {
        Silence,  // never a byte back
        Stall,    // a 200 status line and a header, then nothing (the head never ends)
        Garbage,  // 200 with a body of binary noise
        NotHttp,  // bytes that are no HTTP reply at all
        Html,     // 200 with a captive portal's sign-in page
        Empty,    // 200 with an empty body
        Redirect, // 302 to a sign-in page, with a short HTML body
        Reset,    // the connection is reset (RST) once the request is in
        Json,     // 200 with the given body, the connection kept up as a sound server keeps it
    };

    explicit FaultServer(Mode mode = Mode::Silence, std::string body = {});
    ~FaultServer();
    FaultServer(const FaultServer&) = delete;
    FaultServer& operator=(const FaultServer&) = delete;

    void setMode(Mode mode, std::string body = {});
    int port() const { return port_; }
    // "127.0.0.1:port".
    std::string host() const;

    std::size_t requests() const { return requests_; }
    std::size_t accepted() const { return accepted_; }
    // Connections the client has not closed yet, and the most there were at once.
    std::size_t open() const { return open_; }
    std::size_t mostOpen() const { return mostOpen_; }

    static const char* name(Mode mode);

private:
    void serve();

    int listener_ = -1;
    int port_ = 0;
    mutable std::mutex mutex_;
    Mode mode_;
    std::string body_;
    std::atomic<bool> stopping_{false};
    std::atomic<std::size_t> requests_{0}, accepted_{0}, open_{0}, mostOpen_{0};
    std::thread thread_;
};
