#pragma once
// Whole-file reads and crash-safe writes.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace pf {

// Writes a temporary file of its own beside the target (a unique name, so two writers never share one),
// flushes it to disk, then renames it over the target and makes the rename durable, so a crash leaves
// either the old file or the new one, never a torn one. beforeRename (tests) can stop the write just before
// the rename by returning false. False when anything fails, with errno saying why (ECANCELED when
// beforeRename stopped it); the target is then untouched, unless only the folder's flush failed after the
// rename.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view content,
                         const std::function<bool()>& beforeRename = {});

// The same, but never replaces an existing file: false with errno EEXIST when the target is there.
bool writeNewFileAtomically(const std::filesystem::path& path, std::string_view content);

// Removes the temporary files that writes to this target left behind when their program died. Only the
// program that owns the folder may call it: another one's write may be under way.
void removeStaleTemporaries(const std::filesystem::path& path);

// The file's bytes, or nullopt when it cannot be read or is larger than maxBytes.
std::optional<std::string> readWholeFile(const std::filesystem::path& path, size_t maxBytes = 16u << 20);

} // namespace pf
