#pragma once
#include "gear/items/TableIcon.h"
#include "tables/rows/scrolls/Roguelike_ScrollData.h"

namespace NuroGame {

// A scroll's picture with "x" and a count; the item drawer uses Icon for scroll items.
class ScrollIcon : public TableIcon<Roguelike_ScrollData, Item::Scroll> {};

} // namespace NuroGame
