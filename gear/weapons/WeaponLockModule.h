#pragma once
#include "base/registry/BaseModule.h"
#include "host/scene/Component.h"

#include <vector>

namespace NuroGame {

// The player's locked weapon ids; persistent, outlives runs.
class WeaponLockModule : public host::Component, public BaseModule {
public:
    static WeaponLockModule *Instance();
    // The stored list, or an empty one when none is stored or the stored one is damaged.
    void Init() override;
    void LockWeapon(int weaponId);
    void UnlockWeapon(int weaponId);
    bool IsLock(int weaponId) const;
    void Save();
    const std::vector<int> &LockList() const { return locklist; }

private:
    std::vector<int> locklist;
};

} // namespace NuroGame
