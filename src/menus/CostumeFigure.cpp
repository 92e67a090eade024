/*
 * Turns an icon number into a dressed figure: the icon finds its costume row, the row's place
 * among its character's costumes gives the skin number, and that number dresses a newly built
 * armature.
 */
#include "menus/CostumeFigure.h"

#include "combat/Player.h"
#include "core/Bones.h"
#include "progression/Unlockables.h"

const UnlockRow* CostumeFigure::costumeOfIcon(int icon) {
    for (const UnlockRow& row : Unlockables::COSTUMES)
        if (row.icon == icon) return &row;
    return nullptr;
}

int CostumeFigure::skinOf(const UnlockRow& costume) {
    if (!costume.player) return 0;
    const auto rows = Unlockables::getCostumes(*costume.player);
    // Rows are matched by address, so the argument must be the table's own row; a copy gives 0.
    // Counting starts at 1 to leave 0 for "not found".
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i] == &costume) return int(i) + 1;
    return 0;
}

std::unique_ptr<pf::Armature> CostumeFigure::build(int icon) {
    const UnlockRow* costume = costumeOfIcon(icon);
    if (!costume || !costume->player) return nullptr;
    const int skin = skinOf(*costume);
    const std::string& graphic = costume->player->graphic;
    if (skin == 0 || !Bones::players.hasArmature(graphic)) return nullptr;
    std::unique_ptr<pf::Armature> figure = Bones::players.buildArmature(graphic);
    if (!figure || figure->isPlaceholder()) return nullptr;
    Player::wearCostume(*figure, graphic, figure->data().skinParts, figure->data().skinPath, skin);
    figure->setTouchable(false);
    return figure;
}
