#pragma once
#include "core/cost/CostReason.h"

namespace NuroGame {

// Prices: shown, tested and paid by cost id. Every currency change carries a Reason.
class CostTool {
public:
    using Reason = CostReason;
};

} // namespace NuroGame
