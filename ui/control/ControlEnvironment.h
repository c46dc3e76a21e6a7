#pragma once
#include <functional>

namespace NuroGame {

// What the control panel asks of modules that live elsewhere (the mode switch, the store). Their owners fill
// these in; until then the neutral answers stand: not in the stage mode (so the round button logs the
// "[9-1-{0}]" record) and a store that is not ready yet.
struct ControlEnvironment {
    // LogicModule.PType as its ProcessType number (Level is 3).
    std::function<int()> processType;
    // StoreModule.Inited.
    std::function<bool()> storeInited;

    static ControlEnvironment &Current();
    static void Reset() { Current() = ControlEnvironment{}; }

    int ProcessType() const { return processType ? processType() : -1; }
    bool StoreInited() const { return storeInited && storeInited(); }
};

} // namespace NuroGame
