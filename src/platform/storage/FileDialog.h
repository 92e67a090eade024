#pragma once
// The save and open file dialogs. With zenity on a desktop session the player chooses the file in a dialog
// that runs beside the game: the window goes on drawing and answering the desktop, its own input waits
// until the dialog closes, and the answer arrives through `poll`. Without a dialog the default name in the
// documents folder is used at once. A save there never replaces an existing file: the first free name of
// "name (2).ext", "name (3).ext", ... is chosen instead.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace pf {

class FileDialog {
public:
    struct Result {
        std::optional<std::filesystem::path> path; // none when cancelled or nothing to open
        std::string message;                        // for the player: where the file goes or comes from
        // The player agreed to replace the file if it exists; otherwise it must be written as a new file.
        bool mayReplace = true;
    };
    using Done = std::function<void(Result)>;

    // Asks where to save, or which file to open. Where no dialog can be shown, `done` runs before this
    // returns; otherwise the dialog opens and `done` runs from `poll` once it closes (a cancelled dialog
    // gives no path). While one dialog is open another is not opened, and its `done` never runs.
    static void chooseSaveFile(const std::string& defaultName, const std::string& filterName,
                               const std::string& pattern, Done done);
    static void chooseOpenFile(const std::string& defaultName, const std::string& filterName,
                               const std::string& pattern, Done done);

    // Whether a dialog is open.
    static bool isOpen();
    // Once per frame on the game's thread: a dialog that has closed hands its answer to its `done`, then
    // what waited for it runs.
    static void poll();
    // Runs `action` now when no dialog is open, else once the open one has closed and its answer is in.
    static void whenClosed(std::function<void()> action);
    // Closes an open dialog without an answer and forgets what waited for it (the game is going away).
    static void closeAll();

    // wanted when no file has that name, else the first free "stem (n)ext" beside it, n from 2.
    static std::filesystem::path freeName(const std::filesystem::path& wanted);

    // The user's documents folder (XDG_DOCUMENTS_DIR, ~/Documents, or home), unless set.
    static std::filesystem::path documentsDir();
    static void setDocumentsDir(std::filesystem::path dir);
    // Tests switch the dialog program off.
    static void setUseZenity(bool use);
};

} // namespace pf
