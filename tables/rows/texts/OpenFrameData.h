/*
 * Pairs two flags with a numeric destID under an integer key.
 */
#pragma once
#include "tables/framework/TableRow.h"

namespace NuroGame {

struct OpenFrameData : TableRow<OpenFrameData, int> {
    int key = 0;
    Xbool pause;
    Xbool isOpen;
    Xint destID;
};

} // namespace NuroGame
