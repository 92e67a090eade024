/*
 * Builds waves whose foes stand under shields fed by runes. A wave picks its frame first, then
 * spawns foes and runes and keeps their pointers, and only then ties them together through
 * shield(). centre() leaves its foe in Waves::core, so it has to run before the makeOrbitals calls
 * that circle that foe.
 */
#include "Levels/RuneShields.h"

#include "Foes/Runes.h"
#include "Foes/Shield.h"

void RuneShields::shield(Foe* foe, const Foes& sources) {
    if (!foe) return;
    kindOf<Shield>(SpawnParams{.parent = foe, .params = {0, 0}, .sources = {sources.begin(), sources.end()}});
}

Foe* RuneShields::centre(FoeKind kind) {
    Foe* foe = kind ? kind(SpawnParams{.inTime = 1.5}) : nullptr;
    Waves::core = foe;
    return foe;
}

void RuneShields::spikeBallSquad(const std::array<FoeKind, 8>& shielded) {
    Formations::setFormation(Formations::SPIKE_BALL);
    struct Place {
        bool rune;
        double delay;
    };
    Foes foes, runes;
    for (const Place place : {Place{false, 0}, Place{true, 0}, Place{true, 0}, Place{false, 0.33},
                              Place{false, 0.33}, Place{false, 0.66}, Place{false, 0.66}, Place{true, 0.66},
                              Place{true, 0.66}, Place{false, 0.99}, Place{false, 0.99}, Place{false, 1.32}}) {
        if (place.rune) {
            Foe* rune = kindOf<RuneYellow>(SpawnParams{.delay = place.delay});
            // A refused rune is still stored, as null, which keeps indexes 0 to 3 true for the
            // shields below.
            if (rune) rune->activateAt(99);
            runes.push_back(rune);
        } else {
            // foes.size() counts the foes placed so far: the sixth place is the fourth without a
            // rune, so it takes shielded[3].
            const FoeKind kind = shielded[foes.size()];
            foes.push_back(kind ? kind(SpawnParams{.delay = place.delay}) : nullptr);
        }
    }
    for (std::size_t k = 0; k < foes.size(); ++k)
        shield(foes[k], k < 5 ? Foes{runes[0], runes[1]} : Foes{runes[2], runes[3]});
}

void RuneShields::twinShielded(FoeKind kind, const Ring& runes) {
    Formations::setFormation(Formations::MINIBOSS_X2);
    Foe* left = centre(kind);
    shield(left, Waves::makeOrbitals(runes));
    Formations::index = 2;
    // Comes after the first ring is built, since centre() puts the new foe in Waves::core.
    Foe* right = centre(kind);
    shield(right, Waves::makeOrbitals(runes, true));
}

void RuneShields::shieldedRings(FoeKind kind, const Ring& runes, const Ring& guarded, const Ring& open) {
    Formations::setFormation(RINGS);
    Foe* middle = centre(kind);
    const Foes feeders = Waves::makeOrbitals(runes);
    const Foes inner = Waves::makeOrbitals(guarded, true);
    Waves::makeOrbitals(open, true);
    shield(middle, feeders);
    for (Foe* foe : inner) shield(foe, feeders);
}
