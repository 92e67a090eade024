#include "progression/Achievements.h"

#include "core/SaveData.h"

namespace {

std::vector<Medal> medals() {
    std::vector<std::string> ids = {"brodinM",  "zelviaM",     "kestorM", "imriM",   "tumbixM",
                                    "drytumbixM", "zeriverazaM", "selvineM", "noDamage1", "noDamage2",
                                    "noScore",  "shield",      "star",    "bombRed", "diamonds"};
    for (int i = 1; i <= 10; ++i) ids.push_back("world" + std::to_string(i) + "M");
    ids.push_back("eyes");
    for (int i = 1; i <= 4; ++i) ids.push_back("bosses" + std::to_string(i));
    for (int i = 1; i <= 10; ++i) ids.push_back("wave" + std::to_string(i));
    for (const char* id : {"graze100", "graze1000", "coins1m", "characters", "cheats", "slimes", "bomb", "spikeball",
                           "die999", "survivalKills", "survivalScore", "handicaps1", "handicaps2", "kill10k"})
        ids.push_back(id);
    for (int i = 1; i <= 6; ++i) ids.push_back("time" + std::to_string(i));
    for (int i = 1; i <= 3; ++i) ids.push_back("pacifist" + std::to_string(i));
    for (int i = 1; i <= 4; ++i) ids.push_back("score" + std::to_string(i));
    ids.push_back("friends2");
    ids.push_back("friends1");
    for (int i = 1; i <= 6; ++i) ids.push_back("ranks" + std::to_string(i));
    std::vector<Medal> out;
    for (auto& id : ids) out.push_back({id, false});
    return out;
}

} // namespace

std::vector<Medal> Achievements::MEDALS = medals();

const std::array<const char*, 11> Achievements::varsToSave{
    "pacifistCount", "friendCount", "totalKills", "totalCoins", "brodinCoins", "zelviaGraze",
    "kestorKills", "imriDiamonds", "tumbixStars", "zeriverazaLevels", "selvineBosses"};

int* Achievements::counter(std::string_view name) {
    int* fields[] = {&pacifistCount, &friendCount, &totalKills, &totalCoins, &brodinCoins, &zelviaGraze,
                     &kestorKills, &imriDiamonds, &tumbixStars, &zeriverazaLevels, &selvineBosses};
    for (size_t i = 0; i < varsToSave.size(); ++i)
        if (name == varsToSave[i]) return fields[i];
    return nullptr;
}

double Achievements::countTotalHiScore(bool allLevels) {
    double total = 0;
    for (size_t i = 0; i < SaveData::levelProgress.size(); ++i) {
        if (!allLevels && i % 7 >= 5) continue;
        const auto& scores = SaveData::levelProgress[i].highscores;
        if (!scores.empty()) total += scores[0];
    }
    return total;
}

void Achievements::reset() {
    MEDALS = medals();
    for (const char* name : varsToSave) *counter(name) = 0;
}
