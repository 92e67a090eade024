#include "progression/Unlockables.h"

namespace {

std::vector<UnlockRow> rows(std::initializer_list<std::pair<const char*, int>> list) {
    std::vector<UnlockRow> out;
    for (auto [id, cost] : list) out.push_back({id, cost, cost == 0});
    return out;
}

const char* const characterIds[] = {"brodin", "zelvia", "kestor", "imri", "tumbix", "drytumbix", "zeriveraza",
                                    "selvine"};

std::vector<UnlockRow> cheats() {
    return rows({{"heartDrops", 4000}, {"bombDrops", 4000}, {"starDrops", 2000}, {"swordDrops", 2000},
                 {"shieldDrops", 2000}, {"moreDrops", 5000}, {"moreMagnet", 2000}, {"increaseAttack5", 1000},
                 {"increaseAttack10", 2000}, {"increaseAttack15", 4000}, {"decreaseSpeed5", 2000},
                 {"decreaseSpeed10", 4000}, {"decreaseSpeed15", 8000}, {"allBonus", 40000}, {"extraHeart1", 1000},
                 {"extraHeart2", 2000}, {"extraBomb1", 2000}, {"extraBomb2", 4000}, {"autoBombs", 1000},
                 {"invincibility", 150000}});
}

// Score percent of each cheat and handicap row, in row order.
void setScores(std::vector<UnlockRow>& table, std::initializer_list<int> scores) {
    std::size_t i = 0;
    for (int s : scores)
        if (i < table.size()) table[i++].score = s;
}

std::vector<UnlockRow> scoredCheats() {
    auto t = cheats();
    setScores(t, {-3, -3, -5, -5, -5, -15, -10, -5, -10, -15, -10, -20, -30, -20, -3, -3, -3, -3, -10, -999});
    return t;
}

std::vector<UnlockRow> plainHandicaps() {
    return rows({{"increaseSpeed5", 2000}, {"increaseSpeed10", 4000}, {"increaseSpeed15", 8000},
                 {"decreaseAttack5", 1000}, {"decreaseAttack10", 2000}, {"decreaseAttack15", 4000}, {"oneHP", 2000},
                 {"pacifistMode", 1000}, {"disableDeathBombs", 1000}, {"noClearScreen", 1000}});
}

std::vector<UnlockRow> handicaps() {
    auto t = plainHandicaps();
    setScores(t, {10, 20, 30, 5, 10, 15, 10, 0, 5, 15});
    return t;
}

std::vector<UnlockRow> players() {
    std::vector<UnlockRow> out = rows({{"brodin", 0}, {"zelvia", 5000}, {"kestor", 5000}, {"imri", 5000},
                                       {"tumbix", 0}, {"drytumbix", 10000}, {"zeriveraza", 10000},
                                       {"selvine", 10000}});
    // Portraits: icon, win, heal, hurt, last, dead.
    static const int portraits[8][6] = {{1, 3, 2, 7, 8, 19},          {21, 22, 39, 25, 26, 40},
                                        {41, 56, 44, 49, 50, 61},     {62, 80, 63, 70, 71, 82},
                                        {83, 85, 92, 84, 87, 90},     {93, 99, 98, 94, 95, 97},
                                        {100, 104, 100, 103, 105, 102}, {106, 111, 110, 107, 108, 109}};
    for (size_t k = 0; k < out.size() && k < 8; ++k) {
        const int* p = portraits[k];
        out[k].icon = p[0];
        out[k].iconwin = p[1];
        out[k].iconheal = p[2];
        out[k].iconhurt = p[3];
        out[k].iconlast = p[4];
        out[k].icondead = p[5];
    }
    return out;
}

std::vector<UnlockRow> weapons() {
    std::vector<UnlockRow> out;
    for (const char* c : characterIds)
        for (int k = 1; k <= 3; ++k) out.push_back({std::string(c) + "wep" + std::to_string(k), k == 1 ? 0 : 3000, k == 1});
    return out;
}

std::vector<UnlockRow> costumes() {
    static const int prices[] = {0, 500, 1000, 1500};
    std::vector<UnlockRow> out;
    for (const char* c : characterIds)
        for (int k = 1; k <= 4; ++k)
            out.push_back({std::string(c) + "costume" + std::to_string(k), prices[k - 1], k == 1});
    return out;
}

} // namespace

std::vector<UnlockRow> Unlockables::CHEATS = scoredCheats();
std::vector<UnlockRow> Unlockables::HANDICAPS = handicaps();
std::vector<UnlockRow> Unlockables::PLAYERS = players();
std::vector<UnlockRow> Unlockables::WEAPONS = weapons();
std::vector<UnlockRow> Unlockables::COSTUMES = costumes();

void Unlockables::reset() {
    CHEATS = scoredCheats();
    HANDICAPS = handicaps();
    PLAYERS = players();
    WEAPONS = weapons();
    COSTUMES = costumes();
}
