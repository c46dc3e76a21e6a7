/*
 * Lists the columns of SkillData for NURO_TABLE in declaration order, with the int key ID first.
 */
#include "tables/rows/fire/SkillData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(SkillData, ID, Name, Description, CheckBusy, Busy, CheckCD, CD, BuffIDSelf, BuffIDSelfp, BuffIDEnimy,
           BuffIDEnimyp, BuffIDLong, FireArray, PosArray, Icon, AttachSelf, AttachEnimy)

} // namespace NuroGame
