/*
 * Lists the key bulletID and the six other columns of BulletData for NURO_TABLE.
 */
#include "tables/rows/fire/BulletData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(BulletData, bulletID, ArmatureFile, Armature, ShaderLayer, CollisionBuffID, OnlyCollisionOnetime, Ground)

} // namespace NuroGame
