#pragma once
// The save and open file dialogs. With zenity on a desktop session the player chooses the file; without it
// the default name in the documents folder is used and the message says where. A save there never replaces
// an existing file: the first free name of "name (2).ext", "name (3).ext", ... is chosen instead.
#include <filesystem>
#include <optional>
#include <string>

namespace pf {

class FileDialog {
public:
    struct Result {
        std::optional<std::filesystem::path> path; // none when cancelled or nothing to open
        std::string message;                        // for the player; empty when the dialog spoke for itself
        // The player agreed to replace the file if it exists; otherwise it must be written as a new file.
        bool mayReplace = true;
    };

    static Result chooseSaveFile(const std::string& defaultName, const std::string& filterName,
                                 const std::string& pattern);
    static Result chooseOpenFile(const std::string& defaultName, const std::string& filterName,
                                 const std::string& pattern);

    // wanted when no file has that name, else the first free "stem (n)ext" beside it, n from 2.
    static std::filesystem::path freeName(const std::filesystem::path& wanted);

    // The user's documents folder (XDG_DOCUMENTS_DIR, ~/Documents, or home), unless set.
    static std::filesystem::path documentsDir();
    static void setDocumentsDir(std::filesystem::path dir);
    // Tests switch the dialog program off.
    static void setUseZenity(bool use);
};

} // namespace pf
