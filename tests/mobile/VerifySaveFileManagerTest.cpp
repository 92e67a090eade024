/*
 * Checks signed-URL access to stored save files: the text that is signed, the URL built from it,
 * and real requests sent to a loopback store. The fixture gives the manager's clock and the
 * store's clock the same start time, and a test can then move the store's clock alone to see a URL
 * expire. Requests finish through callbacks while pollUntil drives the client, so results are read
 * only after a poll. The last two tests need no store: one covers the encoding of save data and
 * the trimming of lists, the other the shared Instance pointer.
 */
#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "../platform/net/NetWait.h"
#include "../support/LoopbackObjectStore.h"
#include "mobile/VerifySaveFileManager.h"
#include "platform/system/Clock.h"

namespace {

using pf::net::HttpResult;
// The quarter second shows that expiry times come out as whole seconds: 1800000000.25 plus 120 is
// written as 1800000120.
constexpr double START = 1'800'000'000.25;

// The query values of a URL, decoded.
std::map<std::string, std::string> queryOf(const std::string& url) {
    std::map<std::string, std::string> out;
    // Without a question mark, find gives npos, and adding 1 wraps to 0, so the whole string is
    // read as the query.
    std::string query = url.substr(url.find('?') + 1);
    for (std::size_t from = 0; from <= query.size();) {
        std::size_t amp = query.find('&', from);
        // The last pair has no ampersand after it. Setting amp to the size makes the next start
        // size + 1, which ends the loop.
        if (amp == std::string::npos) amp = query.size();
        const std::string pair = query.substr(from, amp - from);
        const std::size_t eq = pair.find('=');
        // The split is at the first equals sign, and a repeated key keeps its last value. Percent
        // escapes stay as they are in the URL, which the signature checks below depend on when
        // they look for %3D.
        out[pair.substr(0, eq)] = eq == std::string::npos ? "" : pair.substr(eq + 1);
        from = amp + 1;
    }
    return out;
}

class VerifySaveFileManagerTest : public ::testing::Test {
protected:
    LoopbackObjectStore store;
    pf::net::HttpClient client;
    // Declared last because its initializer uses the store and the client. Members are built in
    // declaration order and destroyed in reverse, so both also outlive the manager that points to
    // the client.
    VerifySaveFileManager manager{store.bucket(), &client};

    void SetUp() override {
        // The signing side and the store must agree on the time, or a fresh URL could already
        // count as expired.
        pf::Clock::useManual(0, START);
        store.setNow(START);
    }
    // The clock is set through static calls, so a manual time left in place would carry over into
    // later tests of the same process.
    void TearDown() override { pf::Clock::reset(); }

    // Sends a URL signed earlier, as the service would see it at `now`.
    long statusAt(const std::string& method, const std::string& url, double now) {
        // Only the store's clock moves. The URL was signed beforehand and keeps its original
        // expiry.
        store.setNow(now);
        pf::net::HttpRequest request;
        request.method = method;
        request.url = url;
        if (method == "PUT") {
            request.body = "{}";
            // The content type is part of the signed text for a PUT, so the request has to send
            // the same type or the signature won't match.
            request.contentType = VerifySaveFileManager::CONTENT_TYPE;
        }
        std::optional<HttpResult> got;
        client.send(request, [&](HttpResult& r) { got = r; });
        EXPECT_TRUE(pollUntil(client, [&] { return got.has_value(); }));
        // Returns -1 when no complete answer arrived, which can't be mistaken for an HTTP status.
        return got && got->complete ? got->status : -1;
    }
};

// The second line is empty in both layouts, and a GET leaves the type line empty as well; the line
// breaks stay so that each field keeps its position. The resource carries the bucket name and the
// raw object name, so the space in "my save.txt" isn't escaped here, unlike in the URL.
TEST_F(VerifySaveFileManagerTest, StringToSignLayout) {
    const std::string get = VerifySaveFileManager::stringToSign("GET", "", "1800000120", "/test-saves/a.txt");
    EXPECT_EQ(get, "GET\n\n\n1800000120\n/test-saves/a.txt");
    const std::string put = VerifySaveFileManager::stringToSign("PUT", "text/rtf", "1800000300", "/test-saves/a.txt");
    EXPECT_EQ(put, "PUT\n\ntext/rtf\n1800000300\n/test-saves/a.txt");
    EXPECT_EQ(manager.canonicalResource(""), "/test-saves");
    EXPECT_EQ(manager.canonicalResource("my save.txt"), "/test-saves/my save.txt");
}

TEST_F(VerifySaveFileManagerTest, UrlCarriesExpiryKeyAndEncodedSignature) {
    // Downloads and deletes are signed for 120 seconds and uploads for 300, counted from START.
    const auto q = queryOf(manager.presignedUrl("GET", "a.txt"));
    EXPECT_EQ(q.at("Expires"), "1800000120");
    EXPECT_EQ(q.at("OSSAccessKeyId"), LoopbackObjectStore::KEY_ID);
    EXPECT_EQ(queryOf(manager.presignedUrl("PUT", "a.txt")).at("Expires"), "1800000300");
    EXPECT_EQ(queryOf(manager.presignedUrl("DELETE", "a.txt")).at("Expires"), "1800000120");

    // Find signatures that hold each of "+" and "/" ("=" pads every one of them).
    bool sawPlus = false, sawSlash = false;
    // Changing the expiry changes the signature, so stepping it second by second yields new base64
    // text until both characters have turned up, with a limit of 1000 tries.
    for (std::int64_t expires = 1'800'000'000; !(sawPlus && sawSlash) && expires < 1'800'001'000; ++expires) {
        const std::string url = manager.presignedUrlExpiring("GET", "a.txt", expires);
        const std::string raw = VerifySaveFileManager::sign(
            LoopbackObjectStore::KEY_SECRET,
            VerifySaveFileManager::stringToSign("GET", "", std::to_string(expires), "/test-saves/a.txt"));
        // HMAC-SHA1 gives 20 bytes. In base64 that is seven groups of four, 28 characters, with
        // the last group padded by one equals sign.
        ASSERT_EQ(raw.size(), 28u);
        ASSERT_EQ(raw.back(), '=');
        const std::string shown = queryOf(url).at("Signature");
        // A bare plus sign in a query may be read as a space, which would spoil the signature, so
        // none of the three special characters may appear unescaped.
        EXPECT_EQ(shown.find_first_of("+/="), std::string::npos) << shown;
        EXPECT_NE(shown.find("%3D"), std::string::npos);
        if (raw.find('+') != std::string::npos) sawPlus = sawPlus || shown.find("%2B") != std::string::npos;
        if (raw.find('/') != std::string::npos) sawSlash = sawSlash || shown.find("%2F") != std::string::npos;
    }
    EXPECT_TRUE(sawPlus);
    EXPECT_TRUE(sawSlash);
}

TEST_F(VerifySaveFileManagerTest, PathPiecesAreEncodedOneByOne) {
    struct Case {
        const char *name, *path;
    };
    // Slashes separate the pieces and stay as they are, while each piece is escaped by its UTF-8
    // bytes: the one Chinese character becomes three escapes. The characters ~ _ - . pass through
    // unchanged.
    const Case cases[] = {
        {"my save.txt", "/my%20save.txt?"},
        {"中", "/%E4%B8%AD?"},
        {"dir/a b/c~_-.txt", "/dir/a%20b/c~_-.txt?"},
        {"a+b=c", "/a%2Bb%3Dc?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string url = manager.presignedUrl("GET", c.name);
        EXPECT_EQ(url.substr(0, url.find('?') + 1), "http://" + store.server().host() + c.path);
    }
    EXPECT_EQ(VerifySaveFileManager::percentEncode(""), "");
}

// The expected signature is computed straight from OpenSSL, without the manager's own sign or
// stringToSign, so a mistake shared by those two can't hide. The message has to match what the
// manager signs at START: expiry 1800000120 and the bucket's resource path.
TEST_F(VerifySaveFileManagerTest, SignatureMatchesOpenSsl) {
    const std::string secret = "abcdefghijklmnopqrstuvwxyz0123";
    const std::string message = "GET\n\n\n1800000120\n/test-saves/Drevka5_42_Drevka5file3.txt";
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha1(), secret.data(), int(secret.size()), reinterpret_cast<const unsigned char*>(message.data()),
         message.size(), digest, &length);
    // The 28 characters and the terminating zero fit easily, and the string built below relies on
    // that zero to find its end.
    unsigned char encoded[64] = {};
    EVP_EncodeBlock(encoded, digest, int(length));
    const std::string expected(reinterpret_cast<const char*>(encoded));

    VerifySaveFileManager::Bucket b = store.bucket();
    b.accessKeySecret = secret;
    VerifySaveFileManager other(b, &client);
    const auto q = queryOf(other.presignedUrl("GET", "Drevka5_42_Drevka5file3.txt"));
    // queryOf leaves the value escaped, so the expected text is escaped before the comparison.
    EXPECT_EQ(q.at("Signature"), VerifySaveFileManager::percentEncode(expected));
}

TEST_F(VerifySaveFileManagerTest, SignedUrlsExpire) {
    const std::string get = manager.presignedUrl("GET", "slot.txt");
    const std::string put = manager.presignedUrl("PUT", "slot.txt");
    // The object must exist, or the GET inside its time limit would answer 404 instead of 200.
    store.put("slot.txt", "{}");
    // The URL expires at 1800000120. The store's clock reads 1800000119.25 here and 1800000121.25
    // in the next check, one on each side of the limit.
    EXPECT_EQ(statusAt("GET", get, START + 119), 200);
    EXPECT_EQ(statusAt("GET", get, START + 121), 403);
    EXPECT_EQ(statusAt("PUT", put, START + 299), 200);
    EXPECT_EQ(statusAt("PUT", put, START + 301), 403);
}

TEST_F(VerifySaveFileManagerTest, RequestsRoundTripEachWithItsOwnActions) {
    store.put("one.txt", "first");
    store.put("two.txt", "second");
    std::map<std::string, std::string> got;
    std::vector<std::string> events;
    // Both downloads start before either is polled, so callbacks kept in one shared slot would mix
    // up the two bodies. The name is captured by value because the loop variable has moved on by
    // the time the callback runs.
    for (const char* name : {"one.txt", "two.txt"})
        manager.downloadData(
            name, [&, name](const HttpResult& r) { got[name] = r.body; },
            [&](const HttpResult&) { events.push_back("fail"); }, [&](const std::string&) { events.push_back("error"); },
            [&](std::size_t loaded, std::size_t total) { events.push_back("progress " + std::to_string(loaded) + "/" + std::to_string(total)); },
            [&] { events.push_back("open"); }, [&](long status) { events.push_back("status " + std::to_string(status)); });
    // Nothing has completed yet, since the client hasn't been polled.
    EXPECT_EQ(client.inFlightCount(), 2u);
    ASSERT_TRUE(pollUntil(client, [&] { return got.size() == 2; }));
    EXPECT_EQ(got["one.txt"], "first");
    EXPECT_EQ(got["two.txt"], "second");
    EXPECT_EQ(std::count(events.begin(), events.end(), "open"), 2);
    EXPECT_EQ(std::count(events.begin(), events.end(), "status 200"), 2);
    EXPECT_EQ(std::count(events.begin(), events.end(), "fail"), 0);

    bool uploaded = false, deleted = false;
    manager.uploadData("new file.txt", "内容", [&](const HttpResult&) { uploaded = true; },
                       [&](const HttpResult& r) { ADD_FAILURE() << r.status << " " << r.body; }, {});
    ASSERT_TRUE(pollUntil(client, [&] { return uploaded; }));
    EXPECT_EQ(store.object("new file.txt"), "内容");
    // Read before the delete is sent, so that the last recorded request is still the upload.
    const auto requests = store.server().requests();
    const auto& last = requests.back();
    EXPECT_EQ(last.method, "PUT");
    EXPECT_EQ(last.headers.find("Content-Type")->second, "text/rtf");

    manager.deleteData("one.txt", [&](const HttpResult&) { deleted = true; }, {}, {});
    ASSERT_TRUE(pollUntil(client, [&] { return deleted; }));
    EXPECT_FALSE(store.object("one.txt"));
}

// A request that the server refuses reaches the fail action with its HTTP status, whereas an
// address that can't be used reaches the error action and is never sent.
TEST_F(VerifySaveFileManagerTest, RefusalsFailAndBadAddressesRaise) {
    std::optional<long> failed;
    manager.downloadData("absent.txt", [](const HttpResult&) { ADD_FAILURE(); },
                         [&](const HttpResult& r) { failed = r.status; }, {});
    ASSERT_TRUE(pollUntil(client, [&] { return failed.has_value(); }));
    EXPECT_EQ(*failed, 404);

    VerifySaveFileManager::Bucket wrong = store.bucket();
    wrong.accessKeySecret = "not the secret";
    VerifySaveFileManager forger(wrong, &client);
    // Clears the 404 from the download; otherwise the next poll would end at once on the old
    // value.
    failed.reset();
    forger.uploadData("x.txt", "{}", [](const HttpResult&) { ADD_FAILURE(); },
                      [&](const HttpResult& r) { failed = r.status; }, {});
    ASSERT_TRUE(pollUntil(client, [&] { return failed.has_value(); }));
    EXPECT_EQ(*failed, 403);
    // A refused upload must leave nothing behind in the store.
    EXPECT_FALSE(store.object("x.txt"));

    VerifySaveFileManager::Bucket badScheme = store.bucket();
    badScheme.scheme = "ftp";
    VerifySaveFileManager broken(badScheme, &client);
    bool raised = false, opened = false;
    const std::size_t before = store.server().requestCount();
    broken.deleteData("x.txt", {}, [](const HttpResult&) { ADD_FAILURE(); },
                      [&](const std::string&) { raised = true; }, [&] { opened = true; });
    // Checked without polling: the error action has to run inside the deleteData call itself, and
    // the open action must not run.
    EXPECT_TRUE(raised);
    EXPECT_FALSE(opened);
    EXPECT_EQ(store.server().requestCount(), before);
}

TEST(VerifySaveFileManagerCodingTest, EncryptDecryptAndTrim) {
    const std::string json = R"({"party":[1,2],"name":"中文"})";
    // The encoded text is longer than 16 characters, which the cuts at 8 and 16 below need. Line
    // breaks within it are skipped when decoding.
    const std::string encoded = VerifySaveFileManager::encryptData(json);
    EXPECT_EQ(VerifySaveFileManager::decryptData(encoded), nlohmann::json::parse(json));
    // Line breaks as a mail-style encoder puts them.
    const std::string wrapped = encoded.substr(0, 8) + "\r\n" + encoded.substr(8, 8) + "\n" + encoded.substr(16);
    EXPECT_EQ(VerifySaveFileManager::decryptData(wrapped), nlohmann::json::parse(json));
    EXPECT_EQ(VerifySaveFileManager::encryptData(""), "");
    // Every bad input must give an empty result rather than throw: text that isn't base64, broken
    // JSON, bytes that aren't valid UTF-8, nothing at all, a number too large for a double, and
    // arrays nested 390,000 deep.
    for (const std::string& bad : {std::string("not base64!"), VerifySaveFileManager::encryptData("{broken"),
                                  VerifySaveFileManager::encryptData("\"\xff\xfe\""), std::string(""),
                                  VerifySaveFileManager::encryptData("{\"party\":[1e400]}"),
                                  VerifySaveFileManager::encryptData(std::string(390'000, '[') +
                                                                     std::string(390'000, ']'))}) {
        // The trace is cut to 60 characters because the nested case encodes to about a million.
        SCOPED_TRACE(bad.substr(0, 60));
        EXPECT_FALSE(VerifySaveFileManager::decryptData(bad));
    }

    using List = std::vector<std::string>;
    // At most one empty string is removed from each end, so two leading blanks leave one. A list
    // of a single empty string becomes empty after the first removal, and the check of the other
    // end must then cope with an empty list.
    const std::pair<List, List> cases[] = {
        {{"", "a", "b", ""}, {"a", "b"}},
        {{"", "", "a", "", ""}, {"", "a", ""}},
        {{"a"}, {"a"}},
        {{""}, {}},
        {{}, {}},
    };
    // Taken by copy because trimArray changes its argument in place and the cases are const.
    for (auto [in, out] : cases) {
        VerifySaveFileManager::trimArray(in);
        EXPECT_EQ(in, out);
    }
}

// Constructing a manager makes it the Instance. Destroying the second one sets the pointer to null
// and doesn't hand it back to the first, although that one is still alive.
TEST(VerifySaveFileManagerInstanceTest, LastMadeIsTheInstance) {
    // A bucket that names no scheme is reached over https.
    const VerifySaveFileManager::Bucket b{"b", "b.example.com", "id", "secret"};
    auto first = std::make_unique<VerifySaveFileManager>(b);
    // Searching backwards from position 0 can match only at the start, so this is a prefix check.
    EXPECT_EQ(first->presignedUrl("GET", "a").rfind("https://b.example.com/a?", 0), 0u);
    {
        VerifySaveFileManager second(b);
        EXPECT_EQ(VerifySaveFileManager::Instance, &second);
    }
    EXPECT_EQ(VerifySaveFileManager::Instance, nullptr);
}

} // namespace
