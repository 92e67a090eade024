/*
 * Builds the character for a roster index and hands its ownership to the caller, who must be ready
 * for null, index 0 included.
 */
#include "combat/Players/Characters.h"

#include "combat/Players/DryTumbix.h"
#include "combat/Players/Imri.h"
#include "combat/Players/Kestor.h"
#include "combat/Players/Selvine.h"
#include "combat/Players/Tumbix.h"
#include "combat/Players/Zelvia.h"
#include "combat/Players/ZerivEraza.h"

std::unique_ptr<Player> makeCharacter(int index, int slot) {
    switch (index) {
    case 1:
        return std::make_unique<Zelvia>(slot);
    case 2:
        return std::make_unique<Kestor>(slot);
    case 3:
        return std::make_unique<Imri>(slot);
    case 4:
        return std::make_unique<Tumbix>(slot);
    // Must stay equal to the index DryTumbix passes to Roster::apply, or it would take another
    // entry's speed and charge rates.
    case 5:
        return std::make_unique<DryTumbix>(slot);
    case 6:
        return std::make_unique<ZerivEraza>(slot);
    case 7:
        return std::make_unique<Selvine>(slot);
    default:
        return nullptr;
    }
}
