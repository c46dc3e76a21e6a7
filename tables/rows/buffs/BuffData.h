/*
 * Holds one buff row under an int key, with numbers, flags, action texts with their counts, and
 * two id lists.
 */
#pragma once
#include "tables/framework/TableRow.h"
#include <string>
#include <vector>

namespace NuroGame {

// One buff.
struct BuffData : TableRow<BuffData, int> {
    // A plain int, matching the Key argument of TableRow; the other numbers use the wrapper types.
    int buffID = 0;
    std::string Name;
    Xint ActiveTime;
    Xfloat ActiveInterval;
    Xint MaxNum;
    Xbool IsForever;
    Xint MultiType;
    Xint ActiveSkillId;
    Xfloat SafeChangeHp;
    Xfloat UnsafeChangeHp;
    Xfloat ChangeHpByMax;
    Xfloat ChangeSpeed;
    Xbool AIPath;
    Xfloat Atkr;
    Xfloat Hurtr;
    Xfloat Atkspeedr;
    Xfloat Bigp;
    Xfloat AtkAddHp;
    Xfloat HpAddAtk;
    std::string BodyColor;
    Xfloat ColorScale;
    Xint ColorType;
    std::string StateAction;
    Xint StateActionCount;
    std::string HitAction;
    Xint HitActionCount;
    Xint FlyType;
    Xint ShowPriority;
    // Starts empty, so check the size before indexing.
    std::vector<Xint> SpeciesArray;
    std::vector<Xint> AttrArray;
    std::string Desc;
    std::string Icon;
};

} // namespace NuroGame
