#pragma once
#include "gear/items/TableIcon.h"
#include "tables/rows/economy/MaterialData.h"

namespace NuroGame {

// A forge material's picture with "x" and the count held.
class MaterialIcon : public TableIcon<MaterialData, Item::Material> {};

} // namespace NuroGame
