/*
 * Chooses the data folder; a TORVASSE2_DATA that is set but empty counts as unset.
 */
#include "platform/system/DataDir.h"

#include <cstdlib>

#ifndef TORVASSE2_DATA_DIR
#error "the build sets TORVASSE2_DATA_DIR"
#endif

namespace pf {

std::string dataDir() {
    if (const char* env = std::getenv("TORVASSE2_DATA"); env && *env) return env;
    return TORVASSE2_DATA_DIR;
}

} // namespace pf
