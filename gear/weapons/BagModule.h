#pragma once
#include "base/registry/BaseModule.h"
#include "base/values/XvalueTraits.h"
#include "host/reflect/Reflect.h"
#include "host/scene/Component.h"

#include <vector>

namespace NuroGame {

// One stack of forge material in the bag.
struct MaterialStruct {
    int materialID = 0;
    int value = 0;
    bool operator==(const MaterialStruct &) const = default;
};
NURO_REFLECT(MaterialStruct, "MaterialStruct", kGameLibrary, materialID, value)

// The bag of the current run: weapons besides the one in hand, material stacks, and the marks of what is new
// since the player last looked. No capacity; the number of weapons makes it heavy in two steps.
class BagModule : public host::Component, public BaseModule {
public:
    static BagModule *Instance();
    void Init() override;

    void AddWeaponToBag(int weaponId);
    void RemoveWeaponFromBag(int weaponId);
    int GetWeaponBagNumber() const { return static_cast<int>(weaponbag.size()); }
    // -1 for an index outside the bag.
    int GetWeaponIDByIndex(int index) const;
    bool IsWeaponNew(int weaponId) const;
    void ClearWeaponNew() { new_weaponlist.clear(); }
    bool HasWeapon(int weaponId) const;

    void AddMaterialToBag(int materialId, int count);
    void RemoveMateralFromBag(int materialId, int count);
    int GetMaterialBagNumber() const { return static_cast<int>(materialbag.size()); }
    // A zero stack for an index outside the bag.
    MaterialStruct GetMaterialStructByIndex(int index) const;
    int GetMaterialNum(int materialId) const;
    bool IsMaterialNew(int materialId) const;
    void ClearMaterialNew() { new_materiallist.clear(); }

    int BagHeavy() const { return heavy_level; }
    int GetBagHeavyLevel() const;
    // Stores a changed level and broadcasts UPDATE_HEAVY; an unchanged level says nothing.
    void CheckBagHeavy();

    void SaveBagData();
    void LoadBagData();
    void RemoveBagData();

    const std::vector<int> &WeaponBag() const { return weaponbag; }
    const std::vector<MaterialStruct> &MaterialBag() const { return materialbag; }

private:
    void TagWeaponNew(int weaponId) { new_weaponlist.push_back(weaponId); }
    void TagMaterialNew(int materialId) { new_materiallist.push_back(materialId); }
    void SortWeapons();
    void SortMaterials();
    void UpdateGuide();

    std::vector<int> weaponbag;
    std::vector<MaterialStruct> materialbag;
    std::vector<int> new_weaponlist;
    std::vector<int> new_materiallist;
    int heavy_level = 0;
};

} // namespace NuroGame
