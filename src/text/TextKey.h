#pragma once
// The keys of the text table as an enumeration, in table order (aliases excluded: they have no row of
// their own). Index i of the enumeration is row i of the table.
#include <array>
#include <string_view>

enum class TextKey : int {
#define TEXT_KEY(k) k,
#define TEXT_ALIAS(k, target)
#include "text/TextKeys.def"
#undef TEXT_KEY
#undef TEXT_ALIAS
};

inline constexpr int TEXT_ROW_COUNT = 0
#define TEXT_KEY(k) +1
#define TEXT_ALIAS(k, target)
#include "text/TextKeys.def"
#undef TEXT_KEY
#undef TEXT_ALIAS
    ;

// The key names, indexed by TextKey.
inline constexpr std::array<std::string_view, TEXT_ROW_COUNT> TEXT_KEY_NAMES = {
#define TEXT_KEY(k) #k,
#define TEXT_ALIAS(k, target)
#include "text/TextKeys.def"
#undef TEXT_KEY
#undef TEXT_ALIAS
};

struct TextAlias {
    std::string_view key;
    TextKey target;
};

// Keys that name another key's row.
inline constexpr TextAlias TEXT_ALIASES[] = {
#define TEXT_KEY(k)
#define TEXT_ALIAS(k, target) {#k, TextKey::target},
#include "text/TextKeys.def"
#undef TEXT_KEY
#undef TEXT_ALIAS
};
