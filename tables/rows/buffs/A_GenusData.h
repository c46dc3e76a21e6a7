#pragma once
#include "tables/framework/TableRow.h"
#include <string>

namespace NuroGame {

// How the attributes of one genus are described and compared.
struct A_GenusData : TableRow<A_GenusData, int> {
    enum class StyleEnum : int {
        None = 0,
        Value = 1,
        Scale = 2,
        SpeciesScale = 3,
        Buff = 4,
        Skill = 5,
        Desc = 6,
        SuitID = 7,
        AttachBuff = 8,
        ActiveSkill = 9,
    };

    int GenusID = 0;
    std::string Desc;
    std::string DescShort;
    StyleEnum Style = StyleEnum::None;
};

} // namespace NuroGame
