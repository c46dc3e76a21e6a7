#pragma once
#include "tables/framework/TableRow.h"

namespace NuroGame {

// A row is one way into the home city.
struct ZZZ_PortalData : TableRow<ZZZ_PortalData, int> {
    int portalID = 0;
    Xint RoomID;
    Xint BirthIndex;
    Xint TransformID;
};

} // namespace NuroGame
