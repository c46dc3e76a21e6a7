#pragma once
#include "base/registry/BaseModule.h"
#include "core/items/ItemObj.h"
#include "host/scene/Component.h"

#include <string>
#include <unordered_map>

namespace NuroGame {

// What the current stage has produced so far: named records (start and finish times, kill counts, the fight
// tips' bests) and the items picked up. Mode controllers reset it when a stage opens; in a roguelike run the
// pickups travel with the saved run.
class FightModule : public host::Component, public BaseModule {
public:
    static FightModule *Instance();
    void Init() override { Reset(); }

    // Empties the records and the pickups; the pickup list stays the same object.
    void Reset();
    void SetRecord(const std::string &name, float value) { battlerecord[name] = value; }
    // 0 for a name never set.
    float GetRecord(const std::string &name) const;
    void PlusRecord(const std::string &name, float amount) { SetRecord(name, GetRecord(name) + amount); }

    // The items are shared with the caller's list, not copied.
    void RecordPickupItemList(const ItemObjList &list);
    void RecordPickupItem(const ItemObjPtr &item);
    // The live list: result windows take items out of it while they build their display.
    ItemObjList &GetPickupItemList() { return pickuplist; }

    void SavePickupData() const;
    // Replaces the pickups with the stored list; without one (or with an unreadable one) they stay.
    void LoadPickupData();
    static void RemovePickupData();
    bool HasRecord(const std::string &name) const { return battlerecord.count(name) > 0; }

private:
    std::unordered_map<std::string, float> battlerecord;
    ItemObjList pickuplist;
};

} // namespace NuroGame
