#pragma once
// Whole-file reads and crash-safe writes.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace pf {

// Writes a temporary file beside the target, flushes it to disk, then renames it over the target, so a
// crash leaves either the old file or the new one, never a torn one. beforeRename (tests) can stop the
// write just before the rename by returning false. False when anything fails; the target is then untouched.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view content,
                         const std::function<bool()>& beforeRename = {});

// The file's bytes, or nullopt when it cannot be read or is larger than maxBytes.
std::optional<std::string> readWholeFile(const std::filesystem::path& path, size_t maxBytes = 16u << 20);

} // namespace pf
