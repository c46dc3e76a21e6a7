/*
 * Pairs two flags with a numeric closeID under an integer key.
 */
#pragma once
#include "tables/framework/TableRow.h"

namespace NuroGame {

struct CloseFrameData : TableRow<CloseFrameData, int> {
    int key = 0;
    Xbool pause;
    Xbool isClose;
    Xint closeID;
};

} // namespace NuroGame
