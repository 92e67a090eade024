#pragma once
// What the build tells the program about itself: the application's package id and version code (the
// native extension's version query answers with them for the game's own package) and whether the
// runtime counts this as a debug build.
#include <string>

namespace pf::build {

// Set by the build (TORVASSE2_PACKAGE_ID, TORVASSE2_VERSION_CODE).
extern const std::string packageId;
extern const int versionCode;
// The runtime's debug-build flag. No build of either program is one, whatever the compiler's build type:
// a player always meets the platform's real steps.
inline constexpr bool debugBuild = false;

} // namespace pf::build
