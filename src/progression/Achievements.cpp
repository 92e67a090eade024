#include "progression/Achievements.h"

#include <stdexcept>

#include "core/Options.h"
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
    for (auto& id : ids) {
        Medal m;
        m.id = id;
        out.push_back(std::move(m));
    }
    for (auto& m : out) {
        if (m.id == "noScore") m.allowsCheats = true;
        if (m.id.starts_with("wave")) m.difficulty = "Heavenly";
    }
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

Medal& Achievements::medal(std::string_view id) {
    for (auto& m : MEDALS)
        if (m.id == id) return m;
    throw std::out_of_range("no medal " + std::string(id));
}

Medal* Achievements::waveMedal(int world, int slot) {
    static const int slots[10] = {4, 3, 4, 4, 1, 4, 1, 1, 4, 2};
    if (world < 1 || world > 10 || slots[world - 1] != slot) return nullptr;
    return &medal("wave" + std::to_string(world));
}

bool Achievements::cheatOn() {
    for (const auto& f : Options::cheatFlags())
        if (*f.flag) return true;
    return false;
}

namespace {
int difficultyRank(const std::string& d) {
    if (d == Options::HELL) return 2;
    if (d == Options::HARD) return 1;
    return 0;
}
} // namespace

void Achievements::unlock(Medal& m, int value) {
    if (m.unlocked || m.value > value) return;
    if (!m.difficulty.empty() && difficultyRank(Options::difficulty) < difficultyRank(m.difficulty)) return;
    if (!m.allowsCheats && cheatOn()) return;
    m.unlocked = true;
    SaveData::money += m.prize;
    SaveData::saveData();
}
