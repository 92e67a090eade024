#pragma once
// The own-server mode's cloud saves: one object per slot in the storage bucket, named after the account.
// After a login the download pass brings every slot the account holds into its local slot store and
// hands it to the host (save list, medals, settings); a slot the account does not hold is cleared here.
// A save screen can upload a slot, back up every filled save and delete an object.
//
// A slot whose download fails keeps what it had locally: only the login's slot mask saying the account
// holds no such slot clears it. Every outcome of a slot leads on to the next, so a pass always ends, with
// one toast when anything failed. Off in this edition: the hub builds it only in the own-server mode.
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "mobile/CloudSaveHost.h"

class VerifyTool;
class VerifyPanels;
class VerifySaveFileManager;
class JavaContext;

class VerifyGov {
public:
    // Slots 0 to 8 are the saves and the misc record; slot 9, the settings, is never cleared.
    static constexpr int FileCount = 9;
    static constexpr int LAST_SLOT = 9;
    static inline const std::string Drevka5autosave = "Drevka5autosave";
    static inline const std::string Drevka5file = "Drevka5file";
    static inline const std::string Drevka5misc = "Drevka5misc";
    static inline const std::string Drevka5options = "Drevka5options";
    // The start of every object's own name, and of an upload's name before its suffix.
    static inline const std::string NAME_PREFIX = "Drevka5";
    // The property of a local slot store that holds its record.
    static inline const std::string SAVE_PROPERTY = "savedata";
    static inline const std::string PROGRESS_TEXT = "下载云存档: ";
    static inline const std::string DOWNLOAD_ERROR_TOAST = "存档下载有误,建议重新登录!";
    static inline const std::string BACKUP_TOAST = "备份存档";

    // The last one built; none before.
    static inline VerifyGov* Instance = nullptr;

    // Without a host the slots go to this game's own (GameCloudSaveHost). `host` must outlive this.
    VerifyGov(VerifyTool& hub, VerifyPanels& panels, JavaContext* native, CloudSaveHost* host = nullptr);
    ~VerifyGov();
    VerifyGov(const VerifyGov&) = delete;
    VerifyGov& operator=(const VerifyGov&) = delete;

    // Base64 of the text, or the text itself when it cannot be encoded.
    static std::string encryptData(const std::string& text);
    // The Base64 text's bytes (line breaks allowed), or the input itself when it is not Base64.
    static std::string decryptData(const std::string& text);
    // The slot's name; "" outside 0 to 9.
    static std::string slotName(int index);
    // Hours and minutes of a number of seconds, "HH-MM" (hours may run past two digits); "0-0" for -1.
    static std::string timeFormat(double seconds = -1);
    // The bucket's object for one of the account's names: "Drevka5_<user id>_<name>.txt".
    std::string objectName(const std::string& name) const;

    // The download pass; the panels' start-game action in the own-server mode.
    void startDownloadFiles();
    // Goes on with the pass at a slot; indices outside 0 to 9 are ignored.
    void downloadFile(int index);
    // Downloads one slot by itself, with no panel or progress; indices outside 0 to 9 are ignored.
    void downloadFileId(int index);
    // Uploads a record as "Drevka5" + suffix (autosave, file1 to file7, misc, options).
    void saveDataToService(const std::string& suffix, const nlohmann::json& record);
    // Uploads every save list position that holds a game under a name that describes it.
    void startBackup();
    // Deletes one of the account's objects by its whole name (such as Drevka5file3).
    void deleteServiceData(const std::string& name);
    // Clears a slot here: its place with the host (nothing for the settings slot), then its store.
    void deleteLocalFile(int index);
    // The end of a pass: the toast when a slot failed, the blank panel, the account's heartbeat.
    void startUpdate();

    // Tests: send through this manager instead of the panels' one. It must outlive this.
    void useFileManager(VerifySaveFileManager& manager) { files_ = &manager; }

    // The pass: its slot and slot name, and whether a slot of it failed.
    int fileIndex = 0;
    std::string currentFileName;
    bool downloadError = false;
    std::string deletingFileName;

private:
    VerifySaveFileManager& files() const;
    int slotMask() const;
    // Parses a downloaded body, hands the record to the host and writes its local store; false at the
    // first step that fails.
    bool takeDownload(int index, const std::string& body);
    bool handOver(int index, const nlohmann::json& record);
    void advance();
    void onDownloadFailed(int index, const std::string& why);
    void upload(const std::string& suffix, const nlohmann::json& record);
    void showToast(const std::string& text);

    VerifyTool& hub_;
    VerifyPanels& panels_;
    JavaContext* native_ = nullptr;
    std::unique_ptr<GameCloudSaveHost> ownHost_;
    CloudSaveHost* host_ = nullptr;
    VerifySaveFileManager* files_ = nullptr;
    // Replies that arrive after this object is gone, or for a pass a newer one replaced, are dropped.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    int pass_ = 0;
};
