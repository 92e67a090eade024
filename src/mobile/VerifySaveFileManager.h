#pragma once
// Reads, writes and deletes the cloud saves' objects in one storage bucket through presigned URLs: each
// URL carries the access key id, an expiry and an HMAC-SHA1 signature of the request, so the secret
// itself never travels. Several requests may be in flight; each keeps its own actions.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/net/HttpClient.h"

class VerifySaveFileManager {
public:
    // Where the bucket is and the key that signs for it; configured, never built in. The key id and the
    // secret are never written to a log.
    struct Bucket {
        std::string name;
        // The bucket's virtual-hosted host name ("bucket.region-endpoint"), with a port where it has one.
        std::string host;
        std::string accessKeyId;
        std::string accessKeySecret;
        // "https" unless the settings ask for "http" by name.
        std::string scheme = "https";
    };
    // The bucket of the game's settings: "platform.storageBucket" for the name, the object-storage host
    // and scheme, and the storage key secrets.
    static Bucket bucketFromSettings();

    using CompleteAction = std::function<void(const pf::net::HttpResult&)>;
    using FailAction = std::function<void(const pf::net::HttpResult&)>;
    using ErrorAction = std::function<void(const std::string&)>;
    // Bytes arrived and bytes in all.
    using ProgressAction = std::function<void(std::size_t, std::size_t)>;
    using OpenAction = std::function<void()>;
    using StatusAction = std::function<void(long)>;

    static constexpr int GET_EXPIRES_SECONDS = 120;
    static constexpr int DELETE_EXPIRES_SECONDS = 120;
    static constexpr int PUT_EXPIRES_SECONDS = 300;
    static inline const std::string CONTENT_TYPE = "text/rtf";
    static inline const std::string UNRESERVED =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.~";

    // The last one made; none before.
    static VerifySaveFileManager* Instance;

    // With the settings' bucket and the game's HTTP client.
    VerifySaveFileManager();
    // `client` must outlive the requests sent through it; none means the game's client.
    explicit VerifySaveFileManager(Bucket bucket, pf::net::HttpClient* client = nullptr);
    ~VerifySaveFileManager();
    VerifySaveFileManager(const VerifySaveFileManager&) = delete;
    VerifySaveFileManager& operator=(const VerifySaveFileManager&) = delete;

    const Bucket& bucket() const { return bucket_; }

    void downloadData(const std::string& objectName, CompleteAction onComplete, FailAction onFail,
                      ErrorAction onError, ProgressAction onProgress = {}, OpenAction onOpen = {},
                      StatusAction onStatus = {});
    void uploadData(const std::string& objectName, const std::string& content, CompleteAction onComplete,
                    FailAction onFail, ErrorAction onError, OpenAction onOpen = {});
    void deleteData(const std::string& objectName, CompleteAction onComplete, FailAction onFail,
                    ErrorAction onError, OpenAction onOpen = {});

    // The signed address of a GET, PUT or DELETE of an object, expiring from the device clock's now.
    std::string presignedUrl(const std::string& method, const std::string& objectName) const;
    // The same at a given expiry (seconds since the epoch).
    std::string presignedUrlExpiring(const std::string& method, const std::string& objectName,
                                     std::int64_t expires) const;
    // "/bucket" or "/bucket/object"; the object name goes in as it is.
    std::string canonicalResource(const std::string& objectName) const;
    // Method, empty content MD5, content type, expiry and resource, one per line, no line feed at the end.
    static std::string stringToSign(const std::string& method, const std::string& contentType,
                                    const std::string& expires, const std::string& resource);
    // The Base64 HMAC-SHA1 of a string to sign under a secret.
    static std::string sign(const std::string& secret, const std::string& stringToSign);
    // Characters of UNRESERVED stay; every byte of any other becomes "%XX", upper-case.
    static std::string percentEncode(const std::string& text);

    // Base64 of the text's bytes.
    static std::string encryptData(const std::string& text);
    // Base64 (line breaks allowed) to UTF-8 to JSON; none when any step fails.
    static std::optional<nlohmann::json> decryptData(const std::string& text);
    // Drops one empty text from the end, then one from the start.
    static void trimArray(std::vector<std::string>& list);

private:
    struct Actions {
        CompleteAction onComplete;
        FailAction onFail;
        ErrorAction onError;
        ProgressAction onProgress;
        OpenAction onOpen;
        StatusAction onStatus;
    };
    void send(const std::string& method, const std::string& objectName, const std::string& body, Actions actions);
    pf::net::HttpClient& client() const;

    Bucket bucket_;
    pf::net::HttpClient* client_ = nullptr;
};
