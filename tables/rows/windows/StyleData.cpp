/*
 * Names the text style table's columns, keyed by styleID, colours as text.
 */
#include "tables/rows/windows/StyleData.h"
#include "tables/framework/TableRow.inl"

namespace NuroGame {

NURO_TABLE(StyleData, styleID, FontSize, FontName, FontStyle, Color, OutlineColor, SoftShadowColor, SoftShadowSpread)

} // namespace NuroGame
