#pragma once
// The save and open file dialogs. With zenity on a desktop session the player chooses the file; without it
// the default name in the documents folder is used and the message says where.
#include <filesystem>
#include <optional>
#include <string>

namespace pf {

class FileDialog {
public:
    struct Result {
        std::optional<std::filesystem::path> path; // none when cancelled or nothing to open
        std::string message;                        // for the player; empty when the dialog spoke for itself
    };

    static Result chooseSaveFile(const std::string& defaultName, const std::string& filterName,
                                 const std::string& pattern);
    static Result chooseOpenFile(const std::string& defaultName, const std::string& filterName,
                                 const std::string& pattern);

    // The user's documents folder (XDG_DOCUMENTS_DIR, ~/Documents, or home), unless set.
    static std::filesystem::path documentsDir();
    static void setDocumentsDir(std::filesystem::path dir);
    // Tests switch the dialog program off.
    static void setUseZenity(bool use);
};

} // namespace pf
