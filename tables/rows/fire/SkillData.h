/*
 * Holds one skill under an int key, with its texts, check flags, buff ids and two integer lists.
 */
#pragma once
#include "tables/framework/TableRow.h"
#include <string>
#include <vector>

namespace NuroGame {

// One skill.
struct SkillData : TableRow<SkillData, int> {
    int ID = 0;
    std::string Name;
    std::string Description;
    Xbool CheckBusy;
    // The float paired with the flag CheckBusy, as CD is with CheckCD.
    Xfloat Busy;
    Xbool CheckCD;
    Xfloat CD;
    Xint BuffIDSelf;
    Xfloat BuffIDSelfp;
    Xint BuffIDEnimy;
    Xfloat BuffIDEnimyp;
    Xint BuffIDLong;
    std::vector<Xint> FireArray;
    std::vector<Xint> PosArray;
    std::string Icon;
    Xint AttachSelf;
    Xint AttachEnimy;
};

} // namespace NuroGame
