#pragma once
#include "tables/framework/TableRow.h"

namespace NuroGame {

// A chance to give a buff.
struct A_AttachBuffData : TableRow<A_AttachBuffData, int> {
    int AttachBuffID = 0;
    Xfloat Percent;
    Xint BuffID;
};

} // namespace NuroGame
