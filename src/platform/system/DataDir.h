#pragma once
// The folder the game's data files are read from: the one the build names (the checkout's data/),
// unless the environment's TORVASSE2_DATA names another, so trials of changed data need not edit the
// checkout.
#include <string>

namespace pf {

// Read on every call, so a test may change the variable between loads.
std::string dataDir();

} // namespace pf
