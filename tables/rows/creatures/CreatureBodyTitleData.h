#pragma once
#include <string>
#include "tables/framework/TableRow.h"

namespace NuroGame {

// The title plate above a creature, one row per creature kind.
struct CreatureBodyTitleData : TableRow<CreatureBodyTitleData, int> {
    int creatureType = 0;
    std::string Name;
    Xbool ShowName;
    Xbool ShowLevel;
    Xint TitleColorIndex;
    Xint TitleOutlineColorIndex;
};

} // namespace NuroGame
