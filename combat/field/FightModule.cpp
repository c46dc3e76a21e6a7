/*
 * Holds a stage's named float records and its picked-up items, and moves the items to and from
 * storage under one key. PlusRecord is built on GetRecord and SetRecord; saving, loading and
 * removing concern the pickups alone, so the records are not stored here.
 */
#include "combat/field/FightModule.h"

#include "core/registry/DebugTool.h"
#include "core/registry/RootModule.h"
#include "core/storage/StorageModule.h"

#include <exception>

namespace NuroGame {

FightModule *FightModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<FightModule>() : nullptr;
}

void FightModule::Reset() {
    battlerecord.clear();
    pickuplist.clear();
}

void FightModule::SetRecord(const std::string &name, float value) {
    battlerecord[name] = value;
}

float FightModule::GetRecord(const std::string &name) const {
    auto it = battlerecord.find(name);
    return it == battlerecord.end() ? 0.0f : it->second;
}

void FightModule::PlusRecord(const std::string &name, float amount) {
    // A name not yet set counts from 0: adding 1 twice to a new name leaves 2.
    SetRecord(name, GetRecord(name) + amount);
}

void FightModule::RecordPickupItemList(const ItemObjList &list) {
    pickuplist.insert(pickuplist.end(), list.begin(), list.end());
}

void FightModule::RecordPickupItem(const ItemObjPtr &item) {
    pickuplist.push_back(item);
}

void FightModule::SavePickupData() {
    StorageModule::SaveStruct(StorageKey::RoguelikePickup, ToStoredItems(pickuplist));
}

void FightModule::LoadPickupData() {
    if (!StorageModule::HasStruct(StorageKey::RoguelikePickup))
        return;
    try {
        // The assignment comes after both loading and converting, so a std::exception thrown by
        // either leaves pickuplist as it was.
        pickuplist = FromStoredItems(StorageModule::LoadStruct<host::nrbf::List<ItemObj>>(StorageKey::RoguelikePickup));
    } catch (const std::exception &e) {
        // A damaged record gives back nothing; the run goes on with what it has.
        DebugTool::LogError(std::string("FightModule: ") + e.what());
    }
}

void FightModule::RemovePickupData() {
    StorageModule::RemoveStorage(StorageKey::RoguelikePickup);
}

} // namespace NuroGame
