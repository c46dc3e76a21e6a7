#pragma once
#include "base/registry/BaseModule.h"
#include "gear/attributes/FightValueInterface.h"
#include "gear/heroes/FightQuery.h"
#include "gear/heroes/HeroCostType.h"
#include "gear/heroes/HeroStruct.h"
#include "host/render/Sprite.h"
#include "host/scene/Component.h"

#include <tsl/ordered_map.h>

#include <vector>

namespace NuroGame {

// The player's heroes: ownership and the current hero (profile values) and one run record per owned hero
// (level, experience, weapon) that lasts until a roguelike run ends or the game starts without a saved run.
// Also the attribute source of the base physique of every creature.
class HerosModule : public host::Component, public BaseModule, public FightValueInterface {
public:
    static HerosModule *Instance();
    void Init() override;

    int GetCurrentHero() const;
    // Reads ahead the pictures a fight shows of the current hero (its portrait, its skills' icons and banners,
    // its weapon's fires), so the room whose bars open with them does not decode them in that frame.
    void PrefetchFightPictures(host::Sprite::Wanted when = host::Sprite::Wanted::Later);
    // Reads ahead the current hero's template, armature and pictures: every mode starts by making the hero.
    void PrefetchHero(host::Sprite::Wanted when = host::Sprite::Wanted::Later);
    void SetSaveCurrentHero(int creatureID);
    void UsedHero(int creatureID);
    bool HasUsed(int creatureID) const;
    bool HasHero(int creatureID) const;
    // The owned heroes in HeroData key order.
    std::vector<int> GetHeroIDs() const;

    int GetHeroLv(int creatureID) const;
    int GetHeroExp(int creatureID) const;
    // The experience needed to leave the hero's current level; 0 when the level has no row.
    int GetUpgradeExp(int creatureID) const;
    // At most one level a call; true when the hero rose.
    bool GainExp(int creatureID, int exp);
    void SetHeroLv(int creatureID, int lv);
    int TopHeroLv() const;
    int GetHeroWeaponID(int heroID) const;
    void SetHeroAWeaponID(int heroID, int weapID);

    void BuyHero(int creatureID);
    void buy_hero(int heroID);
    HeroStruct getdefault(int creatureID) const;

    void LoadHeroData();
    void SaveHeroData();
    void RemoveHeroData();

    HeroFightDataUI GetHeroFightDataUI(int heroID);

    // The FFrom.Hero source: the physique's attack, hit points and move speed at the level.
    float Calculate(const FightQuery &baseinfo, int ftype, int species);
    std::vector<int> GetAttrlist(const FightQuery &baseinfo, int ftype, int species);
    float Calculate(const BaseInfo &info, FType kind, int species) override {
        return Calculate(info, static_cast<int>(kind), species);
    }
    std::vector<int> GetAttrlist(const BaseInfo &info, FType kind, int species) override {
        return GetAttrlist(info, static_cast<int>(kind), species);
    }

    const tsl::ordered_map<int, HeroStruct> &HeroData() const { return herodata; }

private:
    const HeroStruct *Record(int creatureID) const;
    void Store(const HeroStruct &record);
    std::vector<int> LoadUsed(bool &readable) const;
    int PhysiqueIndexOf(int creatureID) const;
    bool LevelHasRow(int level) const;

    tsl::ordered_map<int, HeroStruct> herodata;
};

} // namespace NuroGame
