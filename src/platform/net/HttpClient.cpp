/*
 * Sends HTTP requests through curl's multi interface without blocking the caller. send() checks a
 * request, sets up a Transfer and files it under a new id; the transfer advances while poll() or
 * wait() runs, and its callback is called from there. cancel() and the destructor drop transfers
 * without calling back. One client, made on first use, is shared through static functions, and a
 * list of living clients lets exists() test a pointer.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace pf::net {
namespace {

void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct HeaderListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// Never destroyed, so that it can still be asked at exit.
union LiveClients {
    // A union does not destroy its member by itself, and the empty destructor leaves it so. The
    // shared client relies on this: when it is destroyed at exit, it still takes itself off the
    // list.
    std::vector<const HttpClient*> clients;
    LiveClients() : clients() {}
    ~LiveClients() {}
};

std::vector<const HttpClient*>& liveClients() {
    static LiveClients live;
    return live.clients;
}

std::unique_ptr<HttpClient>& sharedClient() {
    static std::unique_ptr<HttpClient> client;
    return client;
}

HttpClient::Timeouts& sharedTimeouts() {
    static HttpClient::Timeouts timeouts;
    return timeouts;
}

// Only http and https with a host; the scheme is checked here too, so no other protocol can be reached.
void checkAddress(const std::string& url) {
    CURLU* u = curl_url();
    if (!u) throw HttpStartError("out of memory");
    std::unique_ptr<CURLU, void (*)(CURLU*)> hold(u, curl_url_cleanup);
    if (curl_url_set(u, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) throw HttpStartError("the address does not read");
    char* scheme = nullptr;
    if (curl_url_get(u, CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK) throw HttpStartError("the address has no scheme");
    // Copied and freed before the test, so that the throw below leaks nothing.
    std::string s(scheme);
    curl_free(scheme);
    if (s != "http" && s != "https") throw HttpStartError("only http and https addresses are sent");
    char* host = nullptr;
    if (curl_url_get(u, CURLUPART_HOST, &host, 0) != CURLUE_OK) throw HttpStartError("the address has no host");
    curl_free(host);
}

} // namespace

// curl keeps bare pointers to the body, the header list and this struct, so a Transfer stays at
// one heap address until its handle has left the multi handle.
struct HttpClient::Transfer {
    std::unique_ptr<CURL, EasyDeleter> easy;
    std::unique_ptr<curl_slist, HeaderListDeleter> headers;
    std::string body;     // the request's body, kept alive for curl
    std::string received; // the reply so far
    bool tooLarge = false;
    Callback done;

    static std::size_t onData(char* data, std::size_t size, std::size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const std::size_t n = size * count;
        // Tested before appending, so received cannot outgrow the limit; a reply of exactly
        // MAX_REPLY_BYTES passes. Returning less than n makes curl end the transfer with a write
        // error, and the flag lets poll() report the real cause.
        if (t->received.size() + n > MAX_REPLY_BYTES) {
            t->tooLarge = true;
            return 0; // stops the transfer
        }
        t->received.append(data, n);
        return n;
    }
};

void HttpClient::MultiDeleter::operator()(void* multi) const { curl_multi_cleanup(static_cast<CURLM*>(multi)); }

HttpClient::HttpClient(Timeouts timeouts) : timeouts_(timeouts) {
    globalInit();
    multi_.reset(curl_multi_init());
    if (!multi_) throw std::runtime_error("the HTTP client cannot start");
    // Comes last, so that a client whose constructor throws is not listed.
    liveClients().push_back(this);
}

HttpClient::~HttpClient() {
    auto& live = liveClients();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    auto* multi = static_cast<CURLM*>(multi_.get());
    // Each easy handle has to leave the multi handle before clear() frees it; multi_ itself is
    // cleaned up after this body.
    for (auto& [id, t] : transfers_) curl_multi_remove_handle(multi, t->easy.get());
    transfers_.clear();
}

HttpClient::CallId HttpClient::send(const HttpRequest& request, Callback done) {
    static const char* methods[] = {"GET", "POST", "PUT", "DELETE", "HEAD"};
    if (std::find(std::begin(methods), std::end(methods), request.method) == std::end(methods))
        throw HttpStartError("unsupported request method");
    checkAddress(request.url);

    auto t = std::make_unique<Transfer>();
    t->easy.reset(curl_easy_init());
    if (!t->easy) throw HttpStartError("the request cannot be set up");
    CURL* e = t->easy.get();
    t->body = request.body;
    t->done = std::move(done);
    curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // The stand-in server is on this machine; a proxy from the environment must not carry its requests.
    curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    // Stops a reply whose announced length is too large; one that announces none is caught in
    // onData.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(MAX_REPLY_BYTES));
    // At least 1 ms, because curl reads 0 as its own default here and as no limit for the total
    // below.
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, std::max(1L, timeouts_.connectMs));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, std::max(1L, timeouts_.totalMs));
    // Each connection closes with its request: none stays behind in the connection cache.
    curl_easy_setopt(e, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::onData);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    if (request.method == "HEAD") {
        curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    } else if (request.method != "GET") {
        curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        // POST and PUT set a body even when it is empty, so that a length of 0 is sent; DELETE
        // does so only with content. The explicit size lets the body hold zero bytes.
        if (request.method != "DELETE" || !t->body.empty()) {
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->body.data());
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(t->body.size()));
        }
    }
    auto add = [&](const std::string& line) {
        curl_slist* grown = curl_slist_append(t->headers.get(), line.c_str());
        if (!grown) throw HttpStartError("out of memory");
        // The first line makes the list; later ones extend it in place.
        if (!t->headers) t->headers.reset(grown);
    };
    if (!request.contentType.empty()) add("Content-Type: " + request.contentType);
    for (const auto& [name, value] : request.headers) {
        // A line break would end the header early and start another, and a colon in the name would
        // move the split between name and value.
        const bool clean = std::none_of(name.begin(), name.end(), [](char c) { return c == ':' || c == '\r' || c == '\n'; }) &&
                           std::none_of(value.begin(), value.end(), [](char c) { return c == '\r' || c == '\n'; });
        if (name.empty() || !clean) throw HttpStartError("a request header does not read");
        add(name + ": " + value);
    }
    // No "Expect: 100-continue" round trip for larger bodies.
    add("Expect:");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers.get());

    const CallId id = nextId_++;
    // The id rather than the Transfer's address, so poll() can look it up and simply find nothing
    // after a cancel.
    curl_easy_setopt(e, CURLOPT_PRIVATE, reinterpret_cast<char*>(static_cast<std::uintptr_t>(id)));
    if (curl_multi_add_handle(static_cast<CURLM*>(multi_.get()), e) != CURLM_OK)
        throw HttpStartError("the request cannot be started");
    transfers_.emplace(id, std::move(t));
    return id;
}

// The callback is destroyed uncalled; an unknown or finished id is ignored.
void HttpClient::cancel(CallId id) {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) return;
    curl_multi_remove_handle(static_cast<CURLM*>(multi_.get()), it->second->easy.get());
    transfers_.erase(it);
}

bool HttpClient::inFlight(CallId id) const { return transfers_.count(id) != 0; }
std::size_t HttpClient::inFlightCount() const { return transfers_.size(); }

void HttpClient::poll() {
    auto* multi = static_cast<CURLM*>(multi_.get());
    int running = 0;
    curl_multi_perform(multi, &running);
    // Gathered before any callback runs: removing a handle invalidates its message, and callbacks
    // may send or cancel.
    std::vector<std::pair<CallId, CURLcode>> finished;
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        char* priv = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
        finished.emplace_back(CallId(reinterpret_cast<std::uintptr_t>(priv)), msg->data.result);
    }
    for (auto& [id, code] : finished) {
        // An earlier callback of this poll may have cancelled it.
        auto it = transfers_.find(id);
        if (it == transfers_.end()) continue;
        std::unique_ptr<Transfer> t = std::move(it->second);
        // Out of the map before the callback, so that inside it inFlight(id) is false and
        // cancel(id) does nothing.
        transfers_.erase(it);
        curl_multi_remove_handle(multi, t->easy.get());
        HttpResult result;
        curl_easy_getinfo(t->easy.get(), CURLINFO_RESPONSE_CODE, &result.status);
        if (code == CURLE_OK) {
            // Complete means the reply arrived whole, whatever its status: a 404 is complete too.
            result.complete = true;
            result.body = std::move(t->received);
        } else if (t->tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            result.tooLarge = true;
            result.error = "the reply is longer than 1 MiB";
        } else {
            result.error = curl_easy_strerror(code);
        }
        if (t->done) t->done(result);
    }
}

void HttpClient::wait(int ms) {
    int fds = 0;
    // Returns early on network activity, so one wait() may not finish a transfer.
    curl_multi_poll(static_cast<CURLM*>(multi_.get()), nullptr, 0, ms, &fds);
    poll();
}

HttpClient& HttpClient::shared() {
    auto& c = sharedClient();
    if (!c) c = std::make_unique<HttpClient>(sharedTimeouts());
    return *c;
}

void HttpClient::pollShared() {
    if (auto& c = sharedClient()) c->poll();
}

// Calls still running on the old client end without a callback; the new timeouts apply once
// shared() makes the next client.
void HttpClient::resetShared(Timeouts next) {
    sharedClient().reset();
    sharedTimeouts() = next;
}

void HttpClient::cancelShared(CallId id) {
    if (auto& c = sharedClient()) c->cancel(id);
}

// Only compares addresses, so the pointer may belong to a client already destroyed.
bool HttpClient::exists(const HttpClient* client) {
    const auto& live = liveClients();
    return std::find(live.begin(), live.end(), client) != live.end();
}

std::string percentEncode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Unsigned, so bytes above 127 are valid for isalnum and as indexes: 0xC3 gives "%C3".
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += char(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string formEncode(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        // Each field adds at least "=", so out is empty only before the first. The field "a b"
        // with value "1" gives "a%20b=1".
        if (!out.empty()) out += '&';
        out += percentEncode(name) + "=" + percentEncode(value);
    }
    return out;
}

} // namespace pf::net
