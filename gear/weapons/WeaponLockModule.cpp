/*
 * Holds the locked weapon ids in memory and writes the whole list to storage after each change.
 * Init replaces the list in memory with the stored one, so it has to run before the first lock;
 * otherwise that lock would save a list without the earlier ids.
 */
#include "gear/weapons/WeaponLockModule.h"

#include "base/registry/DebugTool.h"
#include "base/registry/RootModule.h"
#include "core/storage/StorageModule.h"

#include <algorithm>

namespace NuroGame {

WeaponLockModule *WeaponLockModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<WeaponLockModule>() : nullptr;
}

void WeaponLockModule::Init() {
    locklist.clear();
    try {
        locklist = StorageModule::LoadStructDef<host::nrbf::List<int>>(StorageKey::LockList, {});
    } catch (const StorageError &e) {
        // The damaged list stays stored until the next lock or unlock writes a new one.
        DebugTool::LogError(e.what());
    }
}

// Locking twice neither adds a second entry nor saves again, which is why UnlockWeapon can stop
// after erasing one.
void WeaponLockModule::LockWeapon(int weaponId) {
    if (IsLock(weaponId))
        return;
    locklist.push_back(weaponId);
    Save();
}

void WeaponLockModule::UnlockWeapon(int weaponId) {
    auto it = std::find(locklist.begin(), locklist.end(), weaponId);
    if (it == locklist.end())
        return;
    locklist.erase(it);
    Save();
}

bool WeaponLockModule::IsLock(int weaponId) const {
    return std::find(locklist.begin(), locklist.end(), weaponId) != locklist.end();
}

void WeaponLockModule::Save() {
    StorageModule::SaveStruct(StorageKey::LockList, host::nrbf::List<int>(locklist));
}

} // namespace NuroGame
