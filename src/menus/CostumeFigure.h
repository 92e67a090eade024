#pragma once
// The picture of a costume in the menus: the character's own figure from the players' skeleton data,
// dressed in that costume's colours and pieces, as it flies in play. A cell shows it instead of a
// numbered tile, so a costume can be seen before it is bought.
#include <memory>

#include "platform/armature/Armature.h"

struct UnlockRow;

class CostumeFigure {
public:
    CostumeFigure() = delete;

    // The costume row whose icon number is `icon`, or null.
    static const UnlockRow* costumeOfIcon(int icon);
    // Which of its character's costumes the row is (1 to 4), or 0.
    static int skinOf(const UnlockRow& costume);
    // The dressed figure, standing still in its first pose; null for an icon that is no costume or when
    // the players' data holds no figure for the character.
    static std::unique_ptr<pf::Armature> build(int icon);
};
