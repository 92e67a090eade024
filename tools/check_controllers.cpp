// Fails the build when the controller-mapping table does not load.
#include <cstdio>
#include <filesystem>

#include "platform/input/ControllerMap.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: check_controllers DATA_DIR\n");
        return 2;
    }
    pf::ControllerMap map;
    std::string error;
    if (!map.load(std::filesystem::path(argv[1]) / "controllers.json", error)) {
        std::fprintf(stderr, "%s\n", error.c_str()); // it names the file
        return 1;
    }
    if (!map.find("", "Linux", "2.26.5", "Xbox Series X Controller")) {
        std::fprintf(stderr, "controllers.json: no entry serves an ordinary controller\n");
        return 1;
    }
    return 0;
}
