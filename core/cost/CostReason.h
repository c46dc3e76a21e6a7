#pragma once
#include <string>

namespace NuroGame {

// Why a currency changed. The member names travel as text to analytics and to the server's diamond
// reason list, so they are a wire vocabulary: never rename or renumber them.
enum class CostReason {
    Un = 0,   // unspecified: courier purchases, stage entry, gold hit out of enemies in the gold stage
    Rl = 1,   // reviving in a run
    Bh = 2,   // buying a hero
    GM = 3,   // the GM panel
    Dr = 4,   // rewards and drops of every kind
    Sb = 5,   // store purchases paid in diamonds, and what they grant
    Sc = 6,   // store purchases paid in gold
    AD = 7,   // no use by name
    Us = 8,   // equipment star-up
    Ul = 9,   // equipment level-up
    Fs = 10,  // fight-shop purchases
    PP = 11,  // stamina purchases and scroll pushes
    Bx = 12,  // room chests and gold heaps
    Mb = 13,  // the main chest
    Er = 14,  // repeat drops for an equipment piece already owned
    Ed = 15,  // drops of a dying enemy
    Tw = 16,  // tower entries
    MbR = 17, // resetting the main chest
    HTL = 18, // hero talent level-up
};

inline constexpr int CostReasonCount = 19;

// The member name, "Un" to "HTL"; a value outside the enumeration gives its decimal text, as the runtime
// prints an undeclared enumeration value.
std::string CostReasonName(CostReason reason);

} // namespace NuroGame
