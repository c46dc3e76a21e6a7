#pragma once
#include <functional>

namespace NuroGame {

// What the guide flags read from the gear modules, which their owners fill in. Until then the neutral answers
// stand: no equipment owned, an empty material bag, so creating the module sets nothing.
struct GuideEnvironment {
    // EquipModule.GetEquiplist over all four slots, owned pieces only, is not empty.
    std::function<bool()> ownsEquipment;
    // BagModule.GetMaterialBagNumber: the stacks in the material bag.
    std::function<int()> materialBagNumber;

    static GuideEnvironment &Current();
};

} // namespace NuroGame
