#pragma once
#include "base/registry/BaseModule.h"
#include "gear/attributes/FightValueInterface.h"
#include "gear/weapons/WeaponStruct.h"
#include "host/scene/Component.h"

#include <map>
#include <memory>
#include <vector>

namespace host {
class Text;
}

namespace NuroGame {

// Every weapon the heroes can hold, by id: the table weapons, built when the module is made, and the
// weapons generated during a run (drops, boxes, copies, combinations), kept until the run's weapons are
// removed. Also the weapons' attribute source for combat.
class WeaponModule : public host::Component, public BaseModule, public FightValueInterface {
public:
    static constexpr int NoneSheetID_start = 2100000;
    static constexpr int MaxNoneSheetWeaponNumber = 100000;

    // The attribute kinds this source answers (combat's FType numbers).
    static constexpr int FType_ATK = 1;
    static constexpr int FType_FSPEED = 15;
    static constexpr int FType_HP = 17;
    static constexpr int FType_Range = 22;

    static WeaponModule *Instance();
    void Init() override;

    // Null and "Can't find weapon by ID:" logged for an id the map does not hold.
    std::shared_ptr<WeaponStruct> GetWeapon(int weaponId);
    bool HasWeapon(int weaponId) const { return _weapondict.count(weaponId) != 0; }
    // The long skill when the style's row says the long skill is the main one, else the short skill.
    int GetMainSkillID(int weaponId);
    // The cooldown of the weapon's main skill in seconds; 0 when the skill is unknown.
    float GetMainSkillCD(int weaponId);
    // The quality's name followed by the weapon's name, each through the texts.
    static void SetWeaponName(const WeaponStruct &weapon, host::Text *text);

    void LoadDatasheetWeapons(std::map<int, std::shared_ptr<WeaponStruct>> &map);
    static std::shared_ptr<WeaponStruct> ReadFromDatasheet(int weaponId);

    // The run's generated weapons (bag and held) in the local store, and back.
    void SaveWeaponData();
    void LoadWeaponData();
    void RemoveWeaponData();

    std::vector<int> OpenBox(int boxQuality, int level);
    int DropWeapon(int level, int tier);
    int DropWeapon(int level);
    int DropWeaponByLevelQuality(int level, int quality);
    int CopyWeapon(int templateId);
    // The lowest free generated id; -1 (logged) when all are taken.
    int GetNewID();
    void AddToList(int id, std::shared_ptr<WeaponStruct> weapon);
    void DelWeapon(int weaponId, bool erase);
    int CombineWeapon(int first, int second);
    int UpgradeWeapon(int first, int second);

    // The forge.
    float GetPercent(int weaponId, int materialId);
    void CostMaterial(int weaponId, int materialId);
    void AppendFire(int weaponId, int materialId);
    void SplitFire(int weaponId);

    // Attribute source: the weapon's attack, fire speed (1 / main skill cooldown), HP or longer range.
    float Calculate(int weaponId, int ftype, int species);
    std::vector<int> GetAttrlist(int weaponId, int ftype, int species);
    // Combat's source FFrom::Weapon: the same answers for the info's weapon id.
    float Calculate(const BaseInfo &info, FType kind, int species) override;
    std::vector<int> GetAttrlist(const BaseInfo &info, FType kind, int species) override;

    const std::map<int, std::shared_ptr<WeaponStruct>> &Weapons() const { return _weapondict; }

private:
    int Register(std::shared_ptr<WeaponStruct> weapon, int id);
    std::map<int, std::shared_ptr<WeaponStruct>> _weapondict;
};

} // namespace NuroGame
