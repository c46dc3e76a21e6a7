#pragma once
#include "base/registry/BaseModule.h"
#include "host/scene/Component.h"

#include <cstdint>
#include <map>

namespace NuroGame {

// Per-day usage counters (ad rewards, free entries, limited purchases) with a daily maximum from
// EverydayCountData, kept in the profile with the local date of their last use. The day ends at local
// midnight of the device clock.
class TimeLeftCountModule : public host::Component, public BaseModule {
public:
    enum IndexType {
        ADGold = 1,
        ADWeapon = 2,
        ADMaterial = 3,
        ADGetExpress = 4,
        ADGetDiamond = 5,
        GET5PP = 10,
        Tower = 11,
        FreeRed = 12,
    };

    static TimeLeftCountModule *Instance();
    void Init() override { leftdict.clear(); }

    int GetCount(int key);
    int UsedCount(int key);
    void Eat(int key);
    void Reset(int key);

    static int MaxCount(int key);

private:
    struct Left {
        int count = 0;
        int64_t day = 0; // ticks of the local date the count belongs to
    };
    std::map<int, Left> leftdict;
};

} // namespace NuroGame
