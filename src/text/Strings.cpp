/*
 * Keeps one process-wide table that maps key strings to rows of text and hands out references into
 * it. Calls that need a row go through table(), which runs build once; the named accessors pick a
 * row by enum value, while keys put together at run time go through the hash index and may not be
 * found. Speed texts are joined to the character descriptions during build, but perk texts only
 * when initCostumesDescs runs, so a costume description read earlier lacks its perk. The case
 * functions share nothing with the table: they decode UTF-8, map each code point and encode it
 * again.
 */
#include "text/Strings.h"

#include "combat/PlayerRules.h"
#include "core/Options.h"

#include <cstdint>
#include <cstdio>
#include <unordered_map>

#include "text/ChineseText.h"
#include "text/TextData.h"

namespace {

struct Table {
    bool built = false;
    // Kept inside the table so that reset() clears it together with the rows; a rebuilt table
    // holds no perk texts and may take them again.
    bool costumesDone = false;
    std::string error;
    std::array<TextRow, TEXT_ROW_COUNT> rows;
    std::unordered_map<std::string, int> index; // every key, alias and alternate id -> row
};

// Gives the table without building it, which reset() relies on; lookups use table() instead.
Table& storage() {
    static Table t;
    return t;
}

int indexOf(TextKey key) { return static_cast<int>(key); }

// Each character description ends with the character's movement-speed text, in every column.
struct SpeedSuffix {
    TextKey description;
    TextKey speed;
};
constexpr SpeedSuffix SPEED_SUFFIXES[] = {
    {TextKey::brodinDesc, TextKey::averageSpeed},    {TextKey::zelviaDesc, TextKey::slowSpeed},
    {TextKey::kestorDesc, TextKey::slowSpeed},       {TextKey::imriDesc, TextKey::averageSpeed},
    {TextKey::tumbixDesc, TextKey::fastSpeed},       {TextKey::drytumbixDesc, TextKey::fastSpeed},
    {TextKey::zeriverazaDesc, TextKey::slowSpeed},   {TextKey::selvineDesc, TextKey::averageSpeed},
};

void build(Table& t) {
    // Set before the read, so a failed read is not repeated at every lookup; only reset() allows
    // another try.
    t.built = true;
    TextData data = TextData::read(TextData::defaultPath());
    if (!data.readable) {
        t.error = data.errors.empty() ? "cannot read " + data.path : data.errors.front();
        std::fprintf(stderr, "torvasse2: the text table is missing: %s\n", t.error.c_str());
    }
    // Runs after a failed read too, so that every key still resolves to a row.
    for (int i = 0; i < TEXT_ROW_COUNT; ++i) {
        TextRow& row = t.rows[i];
        row[0] = ChineseText::text(static_cast<TextKey>(i));
        // Entry 0 of the file's row is passed over because ChineseText has already filled column
        // 0. A short row leaves the later columns empty: with 4 entries, columns 4 and 5 get
        // nothing.
        if (const TextData::Row* raw = data.find(std::string(TEXT_KEY_NAMES[i])))
            for (int c = 1; c < TEXT_COLUMNS && c < static_cast<int>(raw->entries.size()); ++c)
                row[c] = raw->entries[c];
        t.index.emplace(std::string(TEXT_KEY_NAMES[i]), i);
    }
    // The speed rows exist before the descriptions take them.
    for (const SpeedSuffix& s : SPEED_SUFFIXES)
        for (int c = 0; c < TEXT_COLUMNS; ++c)
            t.rows[indexOf(s.description)][c] += t.rows[indexOf(s.speed)][c];
    // emplace keeps an entry that is already present, so the order keys, aliases, alternate ids is
    // also their precedence. An alias stores its target's row number and so shares that row
    // instead of copying it.
    for (const TextAlias& a : TEXT_ALIASES) t.index.emplace(std::string(a.key), indexOf(a.target));
    for (const auto& [other, key] : data.alternateIds) {
        auto it = t.index.find(key);
        // An alternate id whose target is not indexed is left out.
        if (it != t.index.end()) t.index.emplace(other, it->second);
    }
}

Table& table() {
    Table& t = storage();
    if (!t.built) build(t);
    return t;
}

// Points into the stored row, so text appended through it shows up in the named accessors and
// under the row's other keys as well.
TextRow* mutableFind(std::string_view key) {
    Table& t = table();
    auto it = t.index.find(std::string(key));
    return it == t.index.end() ? nullptr : &t.rows[it->second];
}

const std::string& emptyText() {
    static const std::string empty;
    return empty;
}

// ---- case mapping of single code points, locale-free ----

char32_t toLower(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 0x20;
    if (c < 0xC0 || c == 0x130) return c; // dotted I has no one-letter lower case
    // U+00D7 is the multiplication sign, which sits among the capital letters.
    if (c <= 0xDE && c != 0xD7) return c + 0x20;
    // In this range a capital has an even code and its small letter the next odd one, so setting
    // the low bit is enough: U+0100 becomes U+0101, and U+0101 stays.
    if (c >= 0x100 && c <= 0x137) return c | 1;
    // Here the pairs start on odd codes instead: U+0139 becomes U+013A.
    if (c >= 0x139 && c <= 0x148) return (c & 1) ? c + 1 : c;
    if (c >= 0x14A && c <= 0x177) return c | 1;
    if (c == 0x178) return 0xFF;
    if (c >= 0x179 && c <= 0x17E) return (c & 1) ? c + 1 : c;
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 0x20;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    return c;
}

char32_t toUpper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c < 0xE0) return c;
    if (c <= 0xFE && c != 0xF7) return c - 0x20;
    // Must come before the pair rules below, which would turn dotless i (U+0131) into U+0130, the
    // dotted capital.
    if (c == 0x131) return U'I';
    if (c == 0xFF) return 0x178;
    if (c >= 0x101 && c <= 0x137) return (c & 1) ? c - 1 : c;
    if (c >= 0x13A && c <= 0x148) return (c & 1) ? c : c - 1;
    if (c >= 0x14B && c <= 0x177) return (c & 1) ? c - 1 : c;
    if (c >= 0x17A && c <= 0x17E) return (c & 1) ? c : c - 1;
    // Subtracting 0x20 as for the other Greek letters would give U+03A2, which is unassigned.
    if (c == 0x3C2) return 0x3A3; // final sigma
    if (c >= 0x3B1 && c <= 0x3C9) return c - 0x20;
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    return c;
}

// Decodes one UTF-8 sequence at text[i]; a malformed byte is taken as it stands (length 1, no mapping).
bool decode(std::string_view text, size_t i, char32_t& cp, size_t& len) {
    auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
        cp = b;
        len = 1;
        return true;
    }
    // The high bits of the lead byte give the sequence length; a stray continuation byte fits no
    // pattern and yields 0.
    int n = (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
    if (n == 0 || i + n > text.size()) {
        len = 1;
        return false;
    }
    // Keeps only the lead byte's payload bits. For C3 A9 that is 3, and the loop then makes (3 <<
    // 6) | 0x29 = U+00E9.
    cp = b & (0x7F >> n);
    for (int k = 1; k < n; ++k) {
        auto cb = static_cast<unsigned char>(text[i + k]);
        // cp may already be partly written at this point, so callers use it only after a true
        // result.
        if ((cb & 0xC0) != 0x80) {
            len = 1;
            return false;
        }
        cp = (cp << 6) | (cb & 0x3F);
    }
    len = n;
    return true;
}

// The reverse of decode: the size of the code point selects one to four bytes. U+0141 becomes C5
// 81.
void encode(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

// An alias accessor returns its target's row, so both names give the same object.
#define TEXT_KEY(k) \
    const TextRow& Strings::k() { return row(TextKey::k); }
#define TEXT_ALIAS(k, target) \
    const TextRow& Strings::k() { return row(TextKey::target); }
#include "text/TextKeys.def"
#undef TEXT_KEY
#undef TEXT_ALIAS

const TextRow& Strings::row(TextKey key) { return table().rows[indexOf(key)]; }

const TextRow* Strings::find(std::string_view key) { return mutableFind(key); }

const TextRow& Strings::rowOrEmpty(std::string_view key) {
    static const TextRow empty{};
    const TextRow* r = find(key);
    return r ? *r : empty;
}

int Strings::language() { return Options::language; }

const std::string& Strings::at(const TextRow& row) {
    int k = language();
    // The option is not clamped on the way here, so the range has to be checked before indexing.
    if (k < 0 || k >= TEXT_COLUMNS) return emptyText();
    return row[k];
}

const std::string& Strings::get(const TextRow& row) {
    const std::string& entry = at(row);
    // A language index out of range also ends up at column 0, since at() answers it with an empty
    // entry.
    return entry.empty() ? row[0] : entry;
}

const std::string& Strings::get(std::string_view key) {
    const TextRow* r = find(key);
    return r ? get(*r) : emptyText();
}

std::string Strings::upperCase(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool first = true;
    for (size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        size_t len = 1;
        if (decode(text, i, cp, len))
            encode(first ? toUpper(cp) : toLower(cp), out);
        else
            out += text[i];
        // Cleared after a first character of any kind, so a leading digit uses up the capital:
        // "1UP" becomes "1up".
        first = false;
        i += len;
    }
    return out;
}

std::string Strings::fullUpperCase(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        size_t len = 1;
        // toUpper maps one code point to one and leaves U+00DF as it is, so the two-letter form is
        // written here.
        if (!decode(text, i, cp, len)) out += text[i];
        else if (cp == U'\u00DF') out += "SS";
        else encode(toUpper(cp), out);
        i += len;
    }
    return out;
}

std::string_view Strings::costumePerk(int character, int costume) {
    // The costume table lives with the players, who apply the perks.
    return PlayerRules::costume(character, costume).perk;
}

void Strings::initCostumesDescs() {
    Table& t = table();
    // Appending twice would show every perk text twice.
    if (t.costumesDone) return;
    t.costumesDone = true;
    for (int p = 0; p < static_cast<int>(CHARACTER_IDS.size()); ++p) {
        for (int n = 1; n <= 4; ++n) {
            // p selects both the id and the perk, so CHARACTER_IDS must keep the order of the
            // costume table.
            TextRow* desc = mutableFind(descKey(costumeKey(CHARACTER_IDS[p], n)));
            const TextRow* perk = find(costumePerk(p, n));
            if (!desc || !perk) continue;
            for (int c = 0; c < TEXT_COLUMNS; ++c) (*desc)[c] += (*perk)[c];
        }
    }
}

bool Strings::costumesDescsDone() { return table().costumesDone; }

std::string Strings::worldKey(int world) { return "world" + std::to_string(world); }

std::string Strings::levelKey(int world, int slot) {
    // The underscore keeps world 1 slot 11 ("level1_11") apart from world 11 slot 1 ("level11_1").
    return "level" + std::to_string(world) + "_" + std::to_string(slot);
}

std::string Strings::playersKey(int count) { return "players" + std::to_string(count); }

std::string Strings::weaponKey(std::string_view characterId, int weapon) {
    return std::string(characterId) + "wep" + std::to_string(weapon);
}

std::string Strings::costumeKey(std::string_view characterId, int costume) {
    return std::string(characterId) + "costume" + std::to_string(costume);
}

std::string Strings::descKey(std::string_view id) { return std::string(id) + "Desc"; }

const std::string& Strings::loadError() { return table().error; }

void Strings::reset() {
    // Goes through storage() so that a table not yet built is not built just to be thrown away.
    // Row references handed out earlier now read as empty until the next build.
    storage() = Table{};
    ChineseText::reset();
}
