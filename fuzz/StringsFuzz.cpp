// Fuzzes the text table's reader with the file's text: it never throws, and what it reads is found by key.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "text/TextData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ScratchFile file(".json");
    const TextData table = TextData::read(file.write(data, size));
    require(table.readable || (table.rows.empty() && !table.errors.empty()));
    for (const TextData::Row& row : table.rows) {
        const TextData::Row* found = table.find(row.key);
        require(found && found->key == row.key);
    }
    return 0;
}
