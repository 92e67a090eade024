#pragma once
// One text in the six language columns: 0 Chinese, 1 English, 2 Spanish, 3 Portuguese, 4 German, 5 French.
#include <array>
#include <string>

inline constexpr int TEXT_COLUMNS = 6;

using TextRow = std::array<std::string, TEXT_COLUMNS>;
