/*
 * Maps a cost reason to its short text through a table indexed by the enumeration value.
 */
#include "core/cost/CostReason.h"

#include <array>

namespace NuroGame {

std::string CostReasonName(CostReason reason) {
    // Position is the key: Tw is 16 and names[16] is "Tw". Raising CostReasonCount without adding
    // a name leaves a null pointer at the end.
    static constexpr std::array<const char *, CostReasonCount> names = {"Un", "Rl", "Bh", "GM",  "Dr", "Sb", "Sc",
                                                                        "AD", "Us", "Ul", "Fs",  "PP", "Bx", "Mb",
                                                                        "Er", "Ed", "Tw", "MbR", "HTL"};
    auto index = static_cast<int>(reason);
    if (index < 0 || index >= CostReasonCount)
        return std::to_string(index);
    return names[static_cast<size_t>(index)];
}

} // namespace NuroGame
