/*
 * Holds the single set of hooks, built at the first call of Current; Reset assigns an empty set
 * into that same object, so references to it stay valid.
 */
#include "gear/items/ItemEnvironment.h"

#include "core/tools/FrameTools.h"

namespace NuroGame {

ItemEnvironment &ItemEnvironment::Current() {
    static ItemEnvironment environment;
    return environment;
}

void ItemEnvironment::Reset() {
    Current() = ItemEnvironment{};
}

int ItemEnvironment::RandomInt(int min, int max) const {
    return randomInt ? randomInt(min, max) : FrameTools::GetRandomInt(min, max);
}

int ItemEnvironment::RandPick(const std::vector<float> &weights) const {
    return randPick ? randPick(weights) : FrameTools::RandPick(std::span<const float>(weights));
}

} // namespace NuroGame
