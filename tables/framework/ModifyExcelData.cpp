/*
 * Lists the override row's fields for the table framework, ID first.
 */
#include "tables/framework/ModifyExcelData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(ModifyExcelData, ID, Data, Key, Name, ArrayIndex, Value)

} // namespace NuroGame
