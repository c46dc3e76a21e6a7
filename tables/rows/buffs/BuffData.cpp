/*
 * Declares the buff fields, key first, and instantiates their reader. The list names every member
 * of the row, so a new member needs an entry here too.
 */
#include "tables/rows/buffs/BuffData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(BuffData, buffID, Name, ActiveTime, ActiveInterval, MaxNum, IsForever, MultiType, ActiveSkillId,
           SafeChangeHp, UnsafeChangeHp, ChangeHpByMax, ChangeSpeed, AIPath, Atkr, Hurtr, Atkspeedr, Bigp, AtkAddHp,
           HpAddAtk, BodyColor, ColorScale, ColorType, StateAction, StateActionCount, HitAction, HitActionCount,
           FlyType, ShowPriority, SpeciesArray, AttrArray, Desc, Icon)

} // namespace NuroGame
