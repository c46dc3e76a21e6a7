/*
 * Lists the key portalID and three Xint columns of ZZZ_PortalData for NURO_TABLE.
 */
#include "tables/rows/maps/ZZZ_PortalData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(ZZZ_PortalData, portalID, RoomID, BirthIndex, TransformID)

} // namespace NuroGame
