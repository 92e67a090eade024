// Fuzzes the save import: the file text as chosen by the player (Base64 of JSON) and the decoded JSON
// itself. Whatever goes in, an import either changes nothing or leaves every value in its range.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "core/Options.h"
#include "core/SaveData.h"
#include "progression/Achievements.h"
#include "progression/Unlockables.h"

namespace {

// Options, save data, unlocks and medals are static and outlive one input, so they are reset
// before each of the two imports. Without that, values left by an earlier input would spoil the
// comparison with `before`.
void fresh() {
    Options::reset();
    SaveData::reset();
    Unlockables::reset();
    Achievements::reset();
    SaveData::init();
}

// Runs only after an accepted import. A NaN fails the two-sided range tests as well, because its
// comparisons are false.
void checkState() {
    require(Options::startWorld >= 1 && Options::startWorld <= 10);
    require(Options::startLevel >= 1 && Options::startLevel <= 7);
    // Survival's wave chooser goes up to the wave reached, which survival raises without bound.
    require(Options::startWave >= 1);
    require(Options::language >= 0 && Options::language < Options::LANGUAGE_COUNT);
    require(Options::frameRate == 30 || Options::frameRate == 60);
    require(Options::difficulty == Options::NORMAL || Options::difficulty == Options::HARD ||
            Options::difficulty == Options::HELL);
    require(Options::music >= 0 && Options::music <= 1 && Options::sound >= 0 && Options::sound <= 1);
    require(Options::particleMultiplier >= 0 && Options::particleMultiplier <= 1);
    require(Options::backgroundBrightness >= 0 && Options::backgroundBrightness <= 1);
    // The value is an index into windowSizes, so the size itself is already out of range.
    require(Options::windowSize >= 0 && Options::windowSize < static_cast<int>(Options::windowSizes.size()));
    require(Options::selectedBorder >= 1 && Options::selectedBorder <= 14);
    require(Options::player[0] >= 0 && Options::player[0] <= 7);
    require(Options::playerSkin[0] >= 1 && Options::playerSkin[0] <= 4);
    require(Options::playerSub[0] >= 0 && Options::playerSub[0] <= 2);
    require(Options::isControlKind(Options::controls[0]));
    require(SaveData::money >= 0 && SaveData::totalTime >= 0);
    require(SaveData::levelProgress.size() == 70);
    for (const auto& r : SaveData::levelProgress) {
        for (int rank : {r.rankNormal, r.rankHard, r.rankHell}) require(rank >= 1 && rank <= 10);
        require(r.waveReached >= 0);
        require(r.highscores.size() == 3 && r.highplayers.size() == 3);
        // 0 or 2 to 12 pass; 1 and 13 both trap.
        for (int who : r.highplayers) require(who == 0 || (who >= 2 && who <= 12));
    }
    require(Unlockables::CHEATS.size() == 20 && Achievements::MEDALS.size() == 75);
    // Exporting what was imported works.
    SaveData::convertDataToJSON(SaveData::buildSaveTree(true), false, false);
    require(!SaveData::encryptedData.empty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);

    fresh();
    // Dumped once, on the first input and straight after fresh(), so it holds the default state
    // for the whole run. A refused import has to dump to exactly this text.
    static const std::string before = SaveData::buildSaveTree(false).dump();
    SaveData::loadedFile = text;
    SaveData::loadDataFromClipboard();
    if (SaveData::dataLoadSuccess)
        checkState();
    else
        require(SaveData::buildSaveTree(false).dump() == before);

    // The first import may have been accepted and changed values, so the second starts from the
    // defaults again and can be compared with the same `before`.
    fresh();
    // The same bytes go in without the Base64 step, so inputs that are not valid Base64 still
    // exercise the JSON reader.
    SaveData::loadDataFromJSON(text);
    if (SaveData::dataLoadSuccess)
        checkState();
    else
        require(SaveData::buildSaveTree(false).dump() == before);
    return 0;
}
