/*
 * Holds one hero ID per row under an integer Index.
 */
#pragma once
#include "tables/framework/TableRow.h"

namespace NuroGame {

struct LoginHeroData : TableRow<LoginHeroData, int> {
    int Index = 0;
    Xint HeroID;
};

} // namespace NuroGame
