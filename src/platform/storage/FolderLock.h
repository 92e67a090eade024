#pragma once
// An advisory lock on a folder (flock on the folder itself), held for the object's life, so that two copies
// of the program never write the same saved data. Taken without waiting.
#include <filesystem>

namespace pf {

class FolderLock {
public:
    enum class State {
        Held,        // this program owns the folder
        Busy,        // another program holds it
        Unavailable, // the folder cannot be opened or locked at all
    };

    explicit FolderLock(const std::filesystem::path& dir);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State state() const { return state_; }

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
};

} // namespace pf
