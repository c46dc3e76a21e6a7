/*
 * Names the service card table's columns, keyed by type_ID.
 */
#include "tables/rows/windows/ServiceData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(ServiceData, type_ID, after_stage, service_title, service_info, service_icon)

} // namespace NuroGame
