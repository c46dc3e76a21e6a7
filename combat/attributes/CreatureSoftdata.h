#pragma once
#include "combat/attributes/LevelRank.h"
#include "combat/buffs/Buff.h"
#include "gear/attributes/BaseInfo.h"
#include "gear/attributes/FType.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace NuroGame {

struct EnimyStruct;

// Who a creature is, as far as its attribute store needs to know at set-up: the creature's table id, its
// physique index and level, and the buff ids of its spawn data (random buff groups allowed). The creature
// fills it from its spawn record.
struct SoftdataRecord {
    int creatureID = 0;
    int physiqueIndex = 0;
    int lv = 1;
    std::optional<std::vector<int>> buffIDArray;
};

// The attribute and state store of one creature: its identity for the attribute sources, skill slots,
// hit points, permanent and running buffs, cooldowns, and two cache layers of attribute values. Every
// fighting number is the sum of the six gear sources (FightValueModule, FFrom::All) plus the attribute
// lists of the creature's buffs: the permanent layer holds sources + permanent buffs and is emptied by a
// rebuild (UpdateBaseInfo); the fighting layer adds the running buffs and is emptied by UpdateFightInfo.
class CreatureSoftdata {
public:
    using BuffDisplayCall = LevelRank<int, int>::RankCall;

    static constexpr int BUSY = 0;
    static constexpr int FIRE_Start = 2;
    static constexpr int FIRE_End = 3;
    static constexpr int AttackedInvincible = 4;
    static constexpr int SkillSlotCount = 15;
    static constexpr int ClearSkillID = 2331; // the clear-room and clear-pass skill

    // ---- set-up and rebuilds
    void InitDefault(const SoftdataRecord &record, BuffDisplayCall buffDisplay);
    // The same from a wave's spawn entry (its creature id already resolved).
    void InitDefault(const EnimyStruct &spawn, BuffDisplayCall buffDisplay);
    void UpdateBaseInfo();
    void UpdateFightInfo();
    void UpLv();         // on VALUE_LV: rebuild, full HP
    void Relive();       // on RELIVE_HERO: rebuild, full HP
    void UpdateWeapon(); // rebuild; the extra-fire cooldowns go, skill cooldowns stay
    void StrenghtenEnimy(int star);
    // Ids 20000..39999 are random buff groups: one of their buffs, drawn; any other id as it is.
    static int TryGetBuffID(int id);

    // ---- hit points
    bool Safe() const { return safe_; }
    void SetSafe(bool safe) { safe_ = safe; }
    float HP();
    void SetHP(float value);
    float MaxHP();
    bool IsDie() { return HP() <= 0.0f; }
    void ChangeHP(float v) { SetHP(HP() + v); }
    void SetHp(float v) { SetHP(v); }

    // ---- attribute values (key = kind + species * 1000)
    float GetFightValue(FType kind, int species = 0);
    float GetStabledValue(FType kind, int species = 0);
    const std::vector<int> &GetFightAttrs(FType kind, int species = 0);
    const std::vector<int> &GetStabledAttrs(FType kind, int species = 0);

    // ---- derived values
    float MSpeed();
    bool CanMove() { return GetFightValue(FType::FORBID_MOVE) <= 0.0f; }
    bool CanAtk() { return GetFightValue(FType::FORBID_ATK) <= 0.0f; }
    bool Invincible() { return GetFightValue(FType::INVINCIBLE) > 0.0f; }
    float GetBulletWeakP();
    std::vector<float> GetBulletSpeciesPS();
    float GetBigP();
    const std::vector<float> &GetSpeciesPS() const { return atk_species_ps; }
    int GetKilledExp() const;
    int GetKilledTalentExp() const;

    // ---- identity and skills
    int GetWeaponID() const { return baseinfo ? baseinfo->weaponID : 0; }
    int SkillID(int slot) const { return skillslot.at(static_cast<size_t>(slot)); }
    int GetSkillSlot(int slot) const;
    bool IsNormalAttack(int skillId) const;
    bool IsHero() const { return baseinfo && baseinfo->ishero; }
    const std::shared_ptr<BaseInfo> &GetBaseInfo() const { return baseinfo; }
    const std::vector<int> &SkillSlots() const { return skillslot; }
    // Skills fired after a hit, an enemy's death and a skill button (heroes only; absent otherwise).
    const std::optional<std::vector<int>> &AfterAttacked() const { return after_attackedlist; }
    const std::optional<std::vector<int>> &AfterEnimyDead() const { return after_enimydeadlist; }
    const std::optional<std::vector<int>> &AfterSkill() const { return after_skilllist; }
    const std::vector<int> &StrenghtenBuffs() const { return strenghtenbuffs; }

    // ---- buffs
    void AddRunningBuff(int buffId, const std::vector<float> *speciesPs = nullptr);
    void AddStabledBuff(int buffId, const std::vector<int> *unusedSpecies = nullptr);
    void AddBuff(int buffId, BuffTable *table, const std::vector<float> *speciesPs);
    static int NumBuff(const BuffTable &table, int buffId);
    void DelRunningBuff(const std::shared_ptr<Buff> &buff);
    BuffTable &GetStableBuff() { return stabledbuffs; }
    BuffTable &GetRunningBuff() { return runningbuffs; }
    // The HP change of one activation, before healing bonuses.
    float BuffHpChange(const Buff &buff);
    float BuffRecover(float heal);
    LevelRank<int, int> &BuffRank() { return buff_lr; }

    bool AIPath() const { return aiPath_; }
    void SetAIPath(bool value) { aiPath_ = value; }

    // ---- cooldowns
    using CDTable = std::shared_ptr<std::unordered_map<int, float>>;
    // One fixed step of every cooldown: normal attacks run at the attack-speed factor, the extra fires
    // (keys 2 and 3) at the fire-speed factor, everything else at real speed.
    void UpdateSoftdata();
    void UpdateSoftdata(float dt);
    float AttackSpeedFactor();
    float FireSpeedFactor();
    float GetSkillCD(int skillId) const;
    float GetBusyCD() const;
    float GetFireCD(int index) const;
    // The tables themselves, shared: a room hands the hero's to the next room's hero so they run on.
    const CDTable &GetSkillCD() const { return skillcd; }
    const CDTable &GetOtherCD() const { return othercd; }
    void SetSkillCDList(CDTable table) {
        skillcd = table ? std::move(table) : std::make_shared<std::unordered_map<int, float>>();
    }
    void SetOtherCDList(CDTable table) {
        othercd = table ? std::move(table) : std::make_shared<std::unordered_map<int, float>>();
    }

private:
    static int Key(FType kind, int species) { return static_cast<int>(kind) + species * 1000; }
    // A buff's attribute rows, read once per rebuild: every fighting value refill walks them.
    struct BuffAttr {
        int id;
        int genus;
        int species;
        float value;
    };
    const std::vector<BuffAttr> &BuffAttrs(int buffId);
    float GetBuffValue(const BuffTable &table, FType kind, int species);
    void AppendBuffAttr(const BuffTable &table, FType kind, int species, std::vector<int> &out);
    void SetAfterList(FType kind, std::optional<std::vector<int>> &list);

    bool safe_ = false;
    LevelRank<int, int> buff_lr;
    std::shared_ptr<BaseInfo> baseinfo;
    std::vector<int> skillslot; // 15 once built
    BuffTable stabledbuffs;
    BuffTable runningbuffs;
    std::vector<int> strenghtenbuffs;
    std::optional<std::vector<int>> after_attackedlist;
    std::optional<std::vector<int>> after_enimydeadlist;
    std::optional<std::vector<int>> after_skilllist;
    std::vector<float> atk_species_ps;
    std::unordered_map<int, float> basecached;
    std::unordered_map<int, float> fightcached;
    std::unordered_map<int, std::vector<int>> baseattrcached;
    std::unordered_map<int, std::vector<int>> fightattrcached;
    std::unordered_map<int, std::vector<BuffAttr>> buffattrs; // emptied with the permanent layer
    CDTable othercd = std::make_shared<std::unordered_map<int, float>>();
    CDTable skillcd = std::make_shared<std::unordered_map<int, float>>();
    float hp = 0;
    bool aiPath_ = false;
};

} // namespace NuroGame
