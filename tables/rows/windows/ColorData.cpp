/*
 * Names the colour table's columns, keyed by colorID, with text values.
 */
#include "tables/rows/windows/ColorData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(ColorData, colorID, Name, ColorSerialNumber, ColorTextCode)

} // namespace NuroGame
