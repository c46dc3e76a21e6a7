#pragma once
#include "tables/framework/TableRow.h"
#include <string>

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
