// Build-time check of the skeleton data sets and particle configurations in the data folder: every
// file must parse, and every factory the game builds must be present with its armatures' "idle".
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/armature/SkeletonData.h"
#include "platform/particles/ParticleConfig.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DATA_DIR\n", argv[0]);
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path dir(argv[1]);
    int faults = 0;
    const char* factories[] = {"text", "bosses1", "bosses2", "bosses3", "bosses4", "foes", "players",
                               "brodinBomb", "imriBomb", "zelvBomb", "kestorBomb", "tumbBomb", "dryBomb",
                               "bunnyBomb", "selvineBomb"};
    for (const char* f : factories) {
        fs::path p = dir / "skeletons" / (std::string(f) + ".json");
        try {
            auto data = pf::SkeletonData::load(p.string());
            for (const auto& [name, arm] : data->armatures) {
                // Entities start on "idle" and captions on "start" as soon as they are built.
                bool entity = name.starts_with("!Armatures/") || name.starts_with("!Players/Player");
                const char* first = name.starts_with("!Text/") ? "start" : entity ? "idle" : nullptr;
                if (first && !arm.findAnimation(first)) {
                    std::fprintf(stderr, "%s: armature \"%s\" has no \"%s\"\n", p.c_str(), name.c_str(), first);
                    ++faults;
                }
                // Deaths and a boss's pause between patterns wait for these to complete.
                // Halos are decoration that their boss builds and removes; they never die as foes.
                bool halo = name.starts_with("!Armatures/!Bosses/Halo");
                bool boss = name.starts_with("!Armatures/!Bosses/") && !halo;
                std::vector<const char*> once;
                if (name.starts_with("!Armatures/") && !halo) once.push_back("dead");
                if (boss) once.push_back("hurt");
                for (const char* anim : once) {
                    const pf::AnimationData* a = arm.findAnimation(anim);
                    if (!a || a->loop) {
                        std::fprintf(stderr, "%s: armature \"%s\" needs a \"%s\" that completes\n", p.c_str(),
                                     name.c_str(), anim);
                        ++faults;
                    }
                }
            }
            if (data->factory != f) {
                std::fprintf(stderr, "%s: \"factory\" should be \"%s\"\n", p.c_str(), f);
                ++faults;
            }
        } catch (const pf::SkeletonDataError& e) {
            std::fprintf(stderr, "%s\n", e.what());
            ++faults;
        }
    }
    for (const char* c : {"FireConfig", "ChargeConfig", "PConfig"}) {
        fs::path p = dir / "particles" / (std::string(c) + ".pex");
        try {
            pf::ParticleConfig::load(p.string());
        } catch (const pf::ParticleConfigError& e) {
            std::fprintf(stderr, "%s\n", e.what());
            ++faults;
        }
    }
    return faults ? 1 : 0;
}
