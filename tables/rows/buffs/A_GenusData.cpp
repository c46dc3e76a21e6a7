/*
 * Reflects the style enum with its ten values, then declares the row fields, of which Style has
 * that enum type.
 */
#include "tables/rows/buffs/A_GenusData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_REFLECT_ENUM(A_GenusData::StyleEnum, "NuroGame.A_GenusData+StyleEnum", "Assembly-CSharp", None, Value, Scale,
                  SpeciesScale, Buff, Skill, Desc, SuitID, AttachBuff, ActiveSkill)

NURO_TABLE(A_GenusData, GenusID, Desc, DescShort, Style)

} // namespace NuroGame
