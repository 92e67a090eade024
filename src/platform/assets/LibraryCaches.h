#pragma once
// Cairo and fontconfig keep process-wide caches (the font configuration, font faces, scaled fonts) until
// they are told to let go. A program's main holds one of these, made first, so that in the sanitizer build
// the caches are freed after everything of ours is gone and the leak check at exit sees only real leaks.

namespace pf {

class LibraryCaches {
public:
    LibraryCaches() = default;
    ~LibraryCaches();
    LibraryCaches(const LibraryCaches&) = delete;
    LibraryCaches& operator=(const LibraryCaches&) = delete;
};

} // namespace pf
