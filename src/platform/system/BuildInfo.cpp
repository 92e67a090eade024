/*
 * Turns the two build macros into constants and stops compilation with an error when either is
 * undefined.
 */
#include "platform/system/BuildInfo.h"

#ifndef TORVASSE2_PACKAGE_ID
#error "the build sets TORVASSE2_PACKAGE_ID"
#endif
#ifndef TORVASSE2_VERSION_CODE
#error "the build sets TORVASSE2_VERSION_CODE"
#endif

namespace pf::build {

const std::string packageId = TORVASSE2_PACKAGE_ID;
const int versionCode = TORVASSE2_VERSION_CODE;

} // namespace pf::build
