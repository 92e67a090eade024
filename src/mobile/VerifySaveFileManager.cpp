/*
 * Downloads, uploads and deletes objects in a storage bucket over HTTP, with the authorisation
 * carried as a signature in the URL. The three calls differ in method and callbacks and meet in
 * send, which gets a URL from presignedUrl, starts the request and sorts the outcome into the
 * callbacks. The signature covers method, content type, expiry and resource, so what is signed and
 * what is sent must agree. encryptData and decryptData convert save text to and from Base64 and
 * use no key.
 */
#include "mobile/VerifySaveFileManager.h"

#include <cmath>

#include "core/SettingsFile.h"
#include "mobile/PlatformSettings.h"
#include "platform/crypto/Crypto.h"
#include "platform/storage/JsonText.h"
#include "platform/system/Clock.h"

VerifySaveFileManager* VerifySaveFileManager::Instance = nullptr;

// The settings are read when a manager is built; a later change to them does not reach an existing
// one.
VerifySaveFileManager::Bucket VerifySaveFileManager::bucketFromSettings() {
    using Host = PlatformSettings::Host;
    using Secret = PlatformSettings::Secret;
    Bucket b;
    b.name = SettingsFile::text("platform.storageBucket");
    b.host = PlatformSettings::hostName(Host::ObjectStorage);
    b.scheme = PlatformSettings::scheme(Host::ObjectStorage);
    b.accessKeyId = PlatformSettings::secret(Secret::StorageKeyId);
    b.accessKeySecret = PlatformSettings::secret(Secret::StorageKeySecret);
    return b;
}

// Delegates, so that setting Instance stays in one constructor.
VerifySaveFileManager::VerifySaveFileManager() : VerifySaveFileManager(bucketFromSettings()) {}

VerifySaveFileManager::VerifySaveFileManager(Bucket bucket, pf::net::HttpClient* client)
    : bucket_(std::move(bucket)), client_(client) {
    Instance = this;
}

VerifySaveFileManager::~VerifySaveFileManager() {
    // Leaves the registration alone when a newer manager has replaced this one.
    if (Instance == this) Instance = nullptr;
}

// A client passed in is not owned and has to outlive the manager's requests; null selects the
// shared one at each call.
pf::net::HttpClient& VerifySaveFileManager::client() const {
    return client_ ? *client_ : pf::net::HttpClient::shared();
}

// Works byte by byte, so a character of several UTF-8 bytes becomes several escapes. Byte 0xC3
// gives "%C3": 0xC3 >> 4 is 12, the digit C, and 0xC3 & 15 is 3.
std::string VerifySaveFileManager::percentEncode(const std::string& text) {
    static const char* HEX = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        if (UNRESERVED.find(ch) != std::string::npos) {
            out += ch;
        } else {
            // char may be signed; without the cast a byte above 127 could shift to a negative
            // index into HEX.
            const auto byte = static_cast<unsigned char>(ch);
            out += '%';
            out += HEX[byte >> 4];
            out += HEX[byte & 15];
        }
    }
    return out;
}

// Holds the bucket and the raw object name, unlike the URL's path, which leaves the bucket out and
// is percent-encoded. Bucket "b" and object "x y" give "/b/x y".
std::string VerifySaveFileManager::canonicalResource(const std::string& objectName) const {
    std::string resource = "/" + bucket_.name;
    if (!objectName.empty()) resource += "/" + objectName;
    return resource;
}

// Parts are told apart by position, so empty ones keep their line break: a GET expiring at
// 1700000000 gives "GET", two empty lines, "1700000000" and the resource.
std::string VerifySaveFileManager::stringToSign(const std::string& method, const std::string& contentType,
                                                const std::string& expires, const std::string& resource) {
    // No request here carries a content MD5 or an "x-oss-" header.
    return method + "\n" + "\n" + contentType + "\n" + expires + "\n" + resource;
}

std::string VerifySaveFileManager::sign(const std::string& secret, const std::string& stringToSign) {
    // Base64 text can contain "+", "/" and "=", so the signature goes into the query through
    // percentEncode.
    return pf::base64Encode(pf::hmacSha1(secret, stringToSign));
}

std::string VerifySaveFileManager::presignedUrlExpiring(const std::string& method, const std::string& objectName,
                                                        std::int64_t expires) const {
    const std::string expiresText = std::to_string(expires);
    // Must follow the same condition as the content type set in send, otherwise the service
    // computes a different signature and refuses the request.
    const std::string contentType = method == "PUT" ? CONTENT_TYPE : std::string();
    const std::string signature =
        sign(bucket_.accessKeySecret, stringToSign(method, contentType, expiresText, canonicalResource(objectName)));

    const std::pair<std::string, std::string> pairs[] = {
        {"Expires", expiresText}, {"OSSAccessKeyId", bucket_.accessKeyId}, {"Signature", signature}};
    std::string query;
    for (const auto& [key, value] : pairs) {
        if (!query.empty()) query += '&';
        query += key;
        // An empty value leaves the bare key without "=".
        if (!value.empty()) query += "=" + percentEncode(value);
    }

    // Each piece of the name is encoded; the separators stay.
    std::string path;
    // "a/b c" is encoded as "a" and "b c" and joined to "a/b%20c". A name ending in "/" gives an
    // empty last piece, and an empty name an empty path.
    std::size_t from = 0;
    while (true) {
        const std::size_t slash = objectName.find('/', from);
        path += percentEncode(objectName.substr(from, slash == std::string::npos ? std::string::npos : slash - from));
        if (slash == std::string::npos) break;
        path += '/';
        from = slash + 1;
    }
    return bucket_.scheme + "://" + bucket_.host + "/" + path + "?" + query;
}

std::string VerifySaveFileManager::presignedUrl(const std::string& method, const std::string& objectName) const {
    const int window = method == "PUT" ? PUT_EXPIRES_SECONDS : GET_EXPIRES_SECONDS;
    // The expiry is an absolute time in whole seconds, not a duration, so the result depends on
    // the local clock being right.
    const auto expires = static_cast<std::int64_t>(std::floor(pf::Clock::epochSeconds())) + window;
    return presignedUrlExpiring(method, objectName, expires);
}

void VerifySaveFileManager::send(const std::string& method, const std::string& objectName, const std::string& body,
                                 Actions actions) {
    pf::net::HttpRequest request;
    request.method = method;
    request.url = presignedUrl(method, objectName);
    if (method == "PUT") {
        request.body = body;
        request.contentType = CONTENT_TYPE;
    }
    // Captures the callbacks by value and not the manager, so an answer may arrive after send has
    // returned or the manager is gone.
    auto done = [actions](pf::net::HttpResult& result) {
        // A complete answer reports its status and final size before the outcome, even when the
        // status is an error. A transfer that broke off reports neither and goes to onFail.
        if (result.complete) {
            if (actions.onStatus) actions.onStatus(result.status);
            if (actions.onProgress) actions.onProgress(result.body.size(), result.body.size());
        }
        // The service's error statuses are failures like a transfer that broke off.
        if (result.complete && result.status >= 200 && result.status < 300) {
            if (actions.onComplete) actions.onComplete(result);
        } else if (actions.onFail) {
            actions.onFail(result);
        }
    };
    try {
        client().send(request, std::move(done));
    } catch (const pf::net::HttpStartError& e) {
        if (actions.onError) actions.onError(e.what());
        // A request that could not start reports onError and must not report onOpen as well.
        return;
    }
    if (actions.onOpen) actions.onOpen();
}

void VerifySaveFileManager::downloadData(const std::string& objectName, CompleteAction onComplete, FailAction onFail,
                                         ErrorAction onError, ProgressAction onProgress, OpenAction onOpen,
                                         StatusAction onStatus) {
    // The order must match the members of Actions: complete, fail, error, progress, open, status.
    send("GET", objectName, {},
         {std::move(onComplete), std::move(onFail), std::move(onError), std::move(onProgress), std::move(onOpen),
          std::move(onStatus)});
}

void VerifySaveFileManager::uploadData(const std::string& objectName, const std::string& content,
                                       CompleteAction onComplete, FailAction onFail, ErrorAction onError,
                                       OpenAction onOpen) {
    // The empty braces stand for progress and status, which uploads do not report.
    send("PUT", objectName, content,
         {std::move(onComplete), std::move(onFail), std::move(onError), {}, std::move(onOpen), {}});
}

void VerifySaveFileManager::deleteData(const std::string& objectName, CompleteAction onComplete, FailAction onFail,
                                       ErrorAction onError, OpenAction onOpen) {
    send("DELETE", objectName, {},
         {std::move(onComplete), std::move(onFail), std::move(onError), {}, std::move(onOpen), {}});
}

std::string VerifySaveFileManager::encryptData(const std::string& text) { return pf::base64Encode(text); }

std::optional<nlohmann::json> VerifySaveFileManager::decryptData(const std::string& text) {
    const std::optional<std::string> bytes = pf::base64Decode(text);
    // Text that is not Base64 gives none before the parser is asked.
    if (!bytes) return std::nullopt;
    // The parser refuses text that is not UTF-8.
    return pf::JsonText::read(*bytes);
}

// Removes at most one empty entry from each end: "", "", "a", "" becomes "", "a". The second
// emptiness test is needed because a list of one empty entry has nothing left after the first
// line.
void VerifySaveFileManager::trimArray(std::vector<std::string>& list) {
    if (!list.empty() && list.back().empty()) list.pop_back();
    if (!list.empty() && list.front().empty()) list.erase(list.begin());
}
