// Build-time check of the text table: run with the data folder; exits non-zero when a rule is broken.
#include <cstdio>
#include <string>

#include "text/TextCheck.h"
#include "text/TextData.h"
#include "text/TextKey.h"

// The table has 480 rows under 482 keys; a key dropped from both the data and the key list is still a fault.
static_assert(TEXT_ROW_COUNT == 480);
static_assert(std::size(TEXT_ALIASES) == 2);

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: check_strings DATA_FOLDER\n");
        return 2;
    }
    TextData data = TextData::read(std::string(argv[1]) + "/text/strings.json");
    auto problems = TextCheck::problems(data);
    for (const std::string& p : problems) std::fprintf(stderr, "check_strings: %s\n", p.c_str());
    if (!problems.empty()) {
        std::fprintf(stderr, "check_strings: %zu problem(s) in %s\n", problems.size(), data.path.c_str());
        return 1;
    }
    std::printf("check_strings: %d rows, %d keys, %zu composed keys found\n", TEXT_ROW_COUNT,
                TEXT_ROW_COUNT + static_cast<int>(std::size(TEXT_ALIASES)), TextCheck::composedKeys().size());
    return 0;
}
