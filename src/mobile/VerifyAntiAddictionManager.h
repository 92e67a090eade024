#pragma once
// The client version text kept in the preference store, and an update check against the platform's
// activity API that asks the player to download a newer client. The panels build one; nothing in this
// edition calls getVersion, setVersion or checkUpdate.
//
// The check sends gameid, ac, ts (device clock, whole seconds) and token (the MD5 of "#" gameid "&"
// secret "*" ts "|") as a form, and reads a reply {"code": 100, "result": ...} whose result, a JSON text
// or object, holds download_url and force_update: 1 asks for the update with no way past it, 2 lets the
// player go on; anything else goes on. The download address opens only when it is https on one of the
// platform's configured hosts.
#include <functional>
#include <string>

class VerifyPanels;

class VerifyAntiAddictionManager {
public:
    explicit VerifyAntiAddictionManager(VerifyPanels& panels);
    ~VerifyAntiAddictionManager();
    VerifyAntiAddictionManager(const VerifyAntiAddictionManager&) = delete;
    VerifyAntiAddictionManager& operator=(const VerifyAntiAddictionManager&) = delete;

    static inline VerifyAntiAddictionManager* Instance = nullptr;
    static inline const std::string Version_Key = "version";
    static inline const std::string UpdatePath = "/qimbo/gave/api/ApiGameAction.php";

    // The game id the platform knows this client by: the setting platform.updateCheck.gameId, 1 unless set.
    static int gameId();
    // The form's token for a timestamp.
    static std::string token(long long ts);
    // Whether an address may be opened as the download: https, on a configured platform host.
    static bool allowedDownload(const std::string& url);

    std::string getVersion() const;
    // An empty text changes nothing.
    void setVersion(const std::string& version);
    // Sends the check and gives false at once. `onDone` runs, after the blank panel returns, whenever the
    // check ends without asking for the update: no update, an optional one declined, an error code, a
    // reply that cannot be read or a failed request.
    bool checkUpdate(std::function<void()> onDone = nullptr);

    // From the last reply that carried one; empty until then.
    std::string download_url;

private:
    void onUpdateCheckComplete(const std::string& body);
    void goOn();
    void openDownload() const;

    VerifyPanels& panels_;
    std::function<void()> onDone_;
};
