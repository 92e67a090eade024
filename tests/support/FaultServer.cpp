/*
 * A small HTTP server on the loopback address that answers each complete request with the fault,
 * or the sound JSON reply, chosen by the current mode. The constructor has the socket listening
 * and the port known before it starts the one thread that runs serve(), so clients can connect as
 * soon as it returns. setMode() may be called meanwhile: mode and body are swapped under the mutex
 * and hold from the next completed request on. The destructor stops the thread before it closes
 * the listener.
 */
#include "support/FaultServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <vector>

namespace {

struct Connection {
    int fd = -1;
    std::string received;
    bool handled = false; // the request is in and the fault was dealt out
};

// The announced body length of a request head, 0 without one.
std::size_t contentLength(const std::string& head) {
    std::string lower(head);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    // Searched in a lower-case copy, as header names may come in any case. The leading line break
    // ties the match to the start of a header line, so X-Content-Length does not count.
    const auto at = lower.find("\r\ncontent-length:");
    if (at == std::string::npos) return 0;
    try {
        // 17 is the length of the text searched for; stoul skips the blank after it and stops at
        // the line's end.
        return std::stoul(lower.substr(at + 17));
    } catch (...) {
        return 0;
    }
}

void sendAll(int fd, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // send() may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a client that
        // has gone into an error return instead of a SIGPIPE that would end the test program.
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += std::size_t(n);
    }
}

// For a HEAD request the length still tells the body's size, but the body is left out. Lines in
// extra must bring their own line break, as the blank line follows directly.
std::string reply(const std::string& status, const std::string& type, const std::string& body, bool head,
                  const std::string& extra = {}) {
    return "HTTP/1.1 " + status + "\r\nContent-Type: " + type + "\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\nConnection: close\r\n" + extra + "\r\n" + (head ? "" : body);
}

} // namespace

FaultServer::FaultServer(Mode mode, std::string body) : mode_(mode), body_(std::move(body)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener_ < 0) throw std::runtime_error("the fault server has no socket");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname() then reads back which one it was.
    addr.sin_port = 0;
    socklen_t size = sizeof addr;
    // The destructor does not run for a constructor that throws, so the socket is closed here by
    // hand.
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listener_, 16) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &size) != 0) {
        ::close(listener_);
        throw std::runtime_error("the fault server cannot listen on 127.0.0.1");
    }
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { serve(); });
}

FaultServer::~FaultServer() {
    stopping_ = true;
    // serve() notices the flag within one poll timeout of 20 ms. Joining first keeps it from
    // polling a closed listener.
    if (thread_.joinable()) thread_.join();
    ::close(listener_);
}

void FaultServer::setMode(Mode mode, std::string body) {
    std::lock_guard lock(mutex_);
    mode_ = mode;
    body_ = std::move(body);
}

std::string FaultServer::host() const { return "127.0.0.1:" + std::to_string(port_); }

const char* FaultServer::name(Mode mode) {
    switch (mode) {
    case Mode::Silence: return "silence";
    case Mode::Stall: return "stall";
    case Mode::Garbage: return "garbage";
    case Mode::NotHttp: return "not HTTP";
    case Mode::Html: return "HTML";
    case Mode::Empty: return "empty";
    case Mode::Redirect: return "redirect";
    case Mode::Reset: return "reset";
    case Mode::Json: return "JSON";
    }
    return "?";
}

void FaultServer::serve() {
    std::vector<Connection> connections;
    // Erasing shifts the later connections down and leaves references to them invalid. Callers
    // therefore move on at once, and the loop below runs from the back, so that only places
    // already visited shift.
    auto drop = [&](std::size_t i) {
        ::close(connections[i].fd);
        connections.erase(connections.begin() + long(i));
        --open_;
    };
    while (!stopping_) {
        // Rebuilt every round so that fds[i] belongs to connections[i], with the listener last.
        std::vector<pollfd> fds;
        for (const Connection& c : connections) fds.push_back({c.fd, POLLIN, 0});
        fds.push_back({listener_, POLLIN, 0});
        if (::poll(fds.data(), fds.size(), 20) < 0) continue;
        // Closed connections first: a client that closes one and opens the next is never seen holding two.
        for (std::size_t i = connections.size(); i-- > 0;) {
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            Connection& c = connections[i];
            char buffer[4096];
            const ssize_t n = ::recv(c.fd, buffer, sizeof buffer, 0);
            if (n <= 0) {
                drop(i);
                continue;
            }
            if (c.handled) continue; // whatever else comes is read and dropped
            c.received.append(buffer, std::size_t(n));
            const auto end = c.received.find("\r\n\r\n");
            // A request may arrive in pieces. With 100 bytes before the blank line and a
            // Content-Length of 20 it is complete at 100 + 4 + 20 = 124 bytes.
            if (end == std::string::npos || c.received.size() < end + 4 + contentLength(c.received.substr(0, end)))
                continue;
            c.handled = true;
            ++requests_;
            Mode mode;
            std::string body;
            {
                // Copied out, so that the lock is not held while sending to a slow client.
                std::lock_guard lock(mutex_);
                mode = mode_;
                body = body_;
            }
            const bool head = c.received.compare(0, 5, "HEAD ") == 0;
            switch (mode) {
            case Mode::Silence: continue;
            // The blank line that ends the head is never sent, and the continue passes over the
            // shutdown below, so the client goes on waiting.
            case Mode::Stall: sendAll(c.fd, "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"); continue;
            case Mode::Reset: {
                // Lingering for zero seconds makes close() send a reset instead of an orderly end.
                const linger hard{1, 0};
                ::setsockopt(c.fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
                drop(i);
                continue;
            }
            case Mode::Garbage:
                // The length is given because the text holds a zero byte, at which a plain
                // conversion would stop.
                sendAll(c.fd, reply("200 OK", "application/octet-stream", std::string("\x8b\x00\xff\x13garbage\xfe\x7f", 13), head));
                break;
            case Mode::NotHttp: sendAll(c.fd, std::string("\x16\x03\x01\x02\x00 no http here\r\n\r\n", 21)); break;
            case Mode::Html:
                sendAll(c.fd, reply("200 OK", "text/html", "<html><body><h1>Sign in to the network</h1></body></html>", head));
                break;
            case Mode::Empty: sendAll(c.fd, reply("200 OK", "application/json", "", head)); break;
            case Mode::Redirect:
                sendAll(c.fd, reply("302 Found", "text/html", "<html><body>Moved</body></html>", head,
                                    "Location: http://127.0.0.1:9/login\r\n"));
                break;
            case Mode::Json:
                // As a sound server does: the connection stays up for the client to reuse or close.
                sendAll(c.fd, "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                                  std::to_string(body.size()) + "\r\n\r\n" + (head ? "" : body));
                // Made ready for another request on the same connection; otherwise the next one
                // would be read and dropped.
                c.handled = false;
                c.received.clear();
                continue;
            }
            // The reply is out: the client closes its side when it has read it.
            ::shutdown(c.fd, SHUT_WR);
        }
        if (fds.back().revents & POLLIN) {
            const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0) {
                connections.push_back(Connection{fd, {}, false});
                ++accepted_;
                mostOpen_ = std::max<std::size_t>(mostOpen_, ++open_);
            }
        }
    }
    for (const Connection& c : connections) ::close(c.fd);
    open_ = 0;
}
