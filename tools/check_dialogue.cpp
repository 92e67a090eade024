// Build-time check of the dialogue data: exits non-zero and lists the problems when the file is broken.
#include "text/DialogueCheck.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: check_dialogue DATA_DIR\n";
        return 2;
    }
    const auto problems = DialogueCheck::checkDataDir(argv[1]);
    for (const auto& p : problems) std::cerr << "dialogue: " << p << "\n";
    if (!problems.empty()) {
        std::cerr << problems.size() << " problem(s) in " << argv[1] << "/text/dialogue.json\n";
        return 1;
    }
    return 0;
}
