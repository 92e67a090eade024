/*
 * Reads the first column of the text data once and hands out its entries by key. The accessors
 * share one store that is filled by whichever call comes first, loadError() included. After
 * reset() the store is empty again, and strings handed out earlier read as empty until the next
 * use.
 */
#include "text/ChineseText.h"

#include <array>
#include <cstdio>

#include "text/TextData.h"

const TextRow ChineseText::StaticFont_Score = {"微软雅黑", "Score", "Score", "Score", "Score", "Score"};
const TextRow ChineseText::FPS = {"帧率:", "FPS:", "FPS:", "FPS:", "FPS:", "FPS:"};

namespace {

struct Entries {
    bool built = false;
    std::string error;
    std::array<std::string, TEXT_ROW_COUNT> texts;
};

Entries& storage() {
    static Entries e;
    return e;
}

Entries& entries() {
    Entries& e = storage();
    if (!e.built) {
        // Set before the read, so a failure is reported once and not tried again on each later
        // call.
        e.built = true;
        TextData data = TextData::read(TextData::defaultPath());
        if (!data.readable) {
            e.error = data.errors.empty() ? "cannot read " + data.path : data.errors.front();
            std::fprintf(stderr, "torvasse2: the Chinese texts are missing: %s\n", e.error.c_str());
        }
        for (int i = 0; i < TEXT_ROW_COUNT; ++i) {
            const TextData::Row* row = data.find(std::string(TEXT_KEY_NAMES[i]));
            if (row && !row->entries.empty()) e.texts[i] = row->entries[0];
        }
    }
    return e;
}

} // namespace

const std::string& ChineseText::text(TextKey key) { return entries().texts[static_cast<int>(key)]; }

const std::string& ChineseText::loadError() { return entries().error; }

void ChineseText::reset() { storage() = Entries{}; }

// Aliases expand to nothing, so only the real keys get an accessor here.
#define TEXT_KEY(k) \
    const std::string& ChineseText::k() { return text(TextKey::k); }
#define TEXT_ALIAS(k, target)
#include "text/TextKeys.def"
#undef TEXT_KEY
#undef TEXT_ALIAS
