/*
 * Works out a creature's combat values from its base info, permanent buffs and running buffs, and
 * counts down its cooldowns. UpdateBaseInfo drops the base caches, refills the skill slots,
 * remakes the permanent buffs and ends in UpdateFightInfo, which drops the fight caches. Reads
 * then fill the caches on demand: a fight value is the stabled value plus what the running buffs
 * add. A change to the running buffs therefore shows in values already read only after
 * UpdateFightInfo. InitDefault comes first, since it creates the base info and sets up the buff
 * display.
 */
#include "combat/attributes/CreatureSoftdata.h"

#include "base/bus/NoticeUI.h"
#include "combat/attributes/AttributeTools.h"
#include "core/profile/DataModule.h"
#include "core/tools/Tools.h"
#include "core/tools/ToolsInGame.h"
#include "gear/attributes/FightValueModule.h"
#include "gear/heroes/HeroUpgradeModule.h"
#include "gear/heroes/HerosModule.h"
#include "gear/heroes/PlayerModule.h"
#include "gear/skills/SkillModule.h"
#include "gear/weapons/WeaponModule.h"
#include "host/loop/Time.h"
#include "tables/rows/buffs/A_AttributeData.h"
#include "tables/rows/buffs/A_RandomBuffGroupData.h"
#include "tables/rows/buffs/A_SpeciesData.h"
#include "tables/rows/buffs/BuffData.h"
#include "tables/rows/creatures/A_StarPhysicsData.h"
#include "tables/rows/creatures/CreatureData.h"
#include "tables/rows/creatures/EnimyStruct.h"
#include "tables/rows/creatures/PhysiqueData.h"

#include <algorithm>

namespace NuroGame {

namespace {

// One buff id drawn from a random group's leading entries of 1 or more; 0 for a missing or empty group.
int DrawFromGroup(int groupId) {
    auto group = A_RandomBuffGroupData::GetData(groupId);
    if (!group || group->BuffIDArray.empty())
        return 0;
    size_t index = static_cast<size_t>(ToolsInGame::GetRandomFromDataArray(group->BuffIDArray));
    // A negative index turns into a huge size_t and fails this check too, so it also gives 0.
    return index < group->BuffIDArray.size() ? static_cast<int>(group->BuffIDArray[index]) : 0;
}

int SpeciesCount() {
    // The count is used as a vector size, where a negative number would turn into a huge one.
    return std::max(0, A_SpeciesData::GetNum());
}

bool IsHeroCreature(int creatureId) {
    HeroUpgradeModule *heroes = HeroUpgradeModule::Instance();
    return heroes && heroes->IsHero(creatureId);
}

// The permanent buff a skill in a button slot gives its owner; generated skills answer like table ones.
int SkillBuffLong(int skillId) {
    SkillModule *skills = SkillModule::Instance();
    std::shared_ptr<const SkillData> skill = skills ? skills->GetSkill(skillId) : nullptr;
    return skill ? static_cast<int>(skill->BuffIDLong) : 0;
}

} // namespace

// ---------------------------------------------------------------- set-up and rebuilds

void CreatureSoftdata::InitDefault(const SoftdataRecord &record, BuffDisplayCall buffDisplay) {
    baseinfo = std::make_shared<BaseInfo>();
    baseinfo->creatureID = record.creatureID;
    // Has to precede UpdateBaseInfo, which adds permanent buffs and through them calls buff_lr.
    buff_lr.Init(5, std::move(buffDisplay), false);
    baseinfo->ishero = IsHeroCreature(record.creatureID);
    baseinfo->physicsIndex = record.physiqueIndex;
    baseinfo->level = record.lv;
    if (record.buffIDArray) {
        for (int id : *record.buffIDArray) {
            // Group ids are drawn here, once, and the outcome is stored. Later rebuilds add the
            // same buffs again instead of drawing new ones.
            int buffId = TryGetBuffID(id);
            if (buffId > 0)
                strenghtenbuffs.push_back(buffId);
        }
    }
    UpdateBaseInfo();
    // Full HP can only be set after the rebuild, because the maximum depends on level, gear and
    // permanent buffs.
    SetHP(MaxHP());
}

// Copies the spawn's fields into a record and takes the common path. Without a buff array the
// record's stays unset, and no buffs are added from it.
void CreatureSoftdata::InitDefault(const EnimyStruct &spawn, BuffDisplayCall buffDisplay) {
    SoftdataRecord record;
    record.creatureID = spawn.creatureID;
    record.physiqueIndex = spawn.physiqueIndex;
    record.lv = spawn.lv;
    if (spawn.buffIDArray)
        record.buffIDArray = *spawn.buffIDArray;
    InitDefault(record, std::move(buffDisplay));
}

void CreatureSoftdata::UpdateBaseInfo() {
    if (!baseinfo)
        baseinfo = std::make_shared<BaseInfo>();
    // Cleared before anything below reads a value, or the rebuild would work with numbers from the
    // old weapon, level or buffs.
    basecached.clear();
    baseattrcached.clear();
    buffattrs.clear(); // a rebuild follows talent changes, which may patch buff and attribute rows

    BaseInfo &info = *baseinfo;
    info.ishero = IsHeroCreature(info.creatureID);
    auto creature = CreatureData::GetData(info.creatureID);
    if (info.ishero) {
        PlayerModule *player = PlayerModule::Instance();
        HerosModule *heroes = HerosModule::Instance();
        DataModule *data = DataModule::Instance();
        // For a hero, level and weapon come from the modules and replace what the record said;
        // other creatures keep the record's level. A module that does not exist yet gives practice
        // 1, level 1, no weapon and empty slots.
        info.practicelv = player ? player->Practice() : 1;
        info.weaponID = heroes ? heroes->GetHeroWeaponID(info.creatureID) : 0;
        info.level = heroes ? heroes->GetHeroLv(info.creatureID) : 1;
        std::vector<int> slots(4);
        for (int i = 0; i < 4; ++i)
            slots[static_cast<size_t>(i)] = data ? data->GetEquipSlot(i) : 0;
        info.equipslots = std::move(slots);
    } else {
        info.practicelv = 1;
        info.weaponID = creature ? static_cast<int>(creature->DefaultWeaponID) : 0;
        info.equipslots.reset();
    }

    // Empty slots mean the creature was never built. The flag keeps the first fill from being
    // announced as a skill change.
    bool firstBuild = skillslot.empty();
    if (firstBuild)
        skillslot.assign(SkillSlotCount, 0);

    // Without a creature row, slots 10 to 12 keep what they held.
    if (creature) {
        skillslot[10] = creature->BirthSkillID;
        skillslot[11] = creature->ReliveSkillID;
        skillslot[12] = creature->UpdateSkillID;
    }
    skillslot[13] = ClearSkillID;
    skillslot[14] = ClearSkillID;
    // With no weapon id the lookup is skipped, and slots 0 and 1 become 0 below.
    WeaponModule *weapons = info.weaponID > 0 ? WeaponModule::Instance() : nullptr;
    std::shared_ptr<WeaponStruct> weapon = weapons ? weapons->GetWeapon(info.weaponID) : nullptr;
    skillslot[0] = weapon ? weapon->short_skillID : 0;
    skillslot[1] = weapon ? weapon->long_skillID : 0;

    bool skillChanged = false;
    int lastChanged = 0;
    if (creature) {
        const auto &skills = creature->SkillArray;
        const auto &unlockLevels = creature->SkillLvArray;
        // Up to eight skills go into slots 2 to 9; the bound keeps a longer array from running
        // into the birth skill in slot 10.
        for (size_t i = 0; i < skills.size() && i + 2 <= 9; ++i) {
            // A skill without an unlock level counts as level 0. With an unlock level of 5, the
            // slot holds 0 at level 4 and the skill id from level 5 on.
            int unlock = i < unlockLevels.size() ? static_cast<int>(unlockLevels[i]) : 0;
            int value = info.level < unlock ? 0 : static_cast<int>(skills[i]);
            if (value != skillslot[i + 2]) {
                skillslot[i + 2] = value;
                skillChanged = true;
                lastChanged = value;
            }
        }
    }
    // Several changes in one rebuild raise one pair of notices, and the frame carries the value of
    // the last changed slot.
    if (skillChanged && !firstBuild && info.ishero) {
        NoticeUI::Broadcast(NoticeID::LV_UP_SKILL_CHANGED);
        NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_GETSKILLTITLE, lastChanged});
    }

    // Permanent buffs are thrown away and made again; the display rank keeps what it showed.
    stabledbuffs.clear();
    // Only slots 2 to 4 are asked for a permanent buff; the remaining slots give none here.
    for (int slot = 2; slot <= 4; ++slot)
        if (skillslot[static_cast<size_t>(slot)] > 0)
            AddStabledBuff(SkillBuffLong(skillslot[static_cast<size_t>(slot)]));
    // In these attributes the Value is itself a buff id, hence ValueAsId. An id of 0 from a
    // missing row is dropped by AddBuff.
    FightValueModule *values = FightValueModule::Instance();
    for (FFrom from : {FFrom::Equip, FFrom::Suit})
        for (int attr : values->GetAttrList(info, FType::BUFF, from, 0))
            AddStabledBuff(AttributeTools::ValueAsId(attr));
    for (int id : std::vector<int>(strenghtenbuffs))
        AddStabledBuff(id);
    for (int attr : values->GetAttrList(info, FType::BUFF, FFrom::Talent, 0))
        AddStabledBuff(AttributeTools::ValueAsId(attr));

    // These lists come from GetStabledAttrs, which caches its answer. Asked any earlier, it would
    // store lists that lack the permanent buffs added above.
    if (info.ishero) {
        SetAfterList(FType::ATTACKED_SKILL, after_attackedlist);
        SetAfterList(FType::ENIMYDEAD_SKILL, after_enimydeadlist);
        SetAfterList(FType::PRESSSKILL_SKILL, after_skilllist);
    }
    UpdateFightInfo();
}

void CreatureSoftdata::SetAfterList(FType kind, std::optional<std::vector<int>> &list) {
    const std::vector<int> &attrs = GetStabledAttrs(kind, 0);
    if (attrs.empty())
        return; // an empty answer leaves the previous list in place
    std::vector<int> skills;
    skills.reserve(attrs.size());
    for (int attr : attrs)
        skills.push_back(AttributeTools::ValueAsId(attr));
    list = std::move(skills);
}

// Has to follow a change to either buff table. The caches are emptied first because the loop below
// reads through them and would otherwise copy old values into atk_species_ps, which is indexed by
// species number.
void CreatureSoftdata::UpdateFightInfo() {
    fightcached.clear();
    fightattrcached.clear();
    int count = SpeciesCount();
    std::vector<float> ps(static_cast<size_t>(count));
    for (int s = 0; s < count; ++s)
        ps[static_cast<size_t>(s)] = GetFightValue(FType::ATK_STRONG_SP, s);
    atk_species_ps = std::move(ps);
}

void CreatureSoftdata::UpLv() {
    // The rebuild comes first so that HP is filled to the new maximum, not the old one.
    UpdateBaseInfo();
    SetHP(MaxHP());
}

void CreatureSoftdata::Relive() {
    UpdateBaseInfo();
    SetHP(MaxHP());
}

// Unlike UpLv and Relive this does not refill HP. The two fire countdowns are dropped so that the
// former weapon's wait does not hold up the new one.
void CreatureSoftdata::UpdateWeapon() {
    UpdateBaseInfo();
    othercd->erase(FIRE_Start);
    othercd->erase(FIRE_End);
}

void CreatureSoftdata::StrenghtenEnimy(int star) {
    int physicsIndex = baseinfo ? baseinfo->physicsIndex : 0;
    // The row id joins both numbers: star 3 with physics index 7 reads row 307. The index has to
    // stay below 100, or it would run into the next star's rows.
    auto row = A_StarPhysicsData::GetData(star * 100 + physicsIndex);
    if (row) {
        for (const Xint &group : row->RandomBuffGroupIDArray) {
            if (static_cast<int>(group) <= 0)
                continue; // an empty place; later groups still count
            int buffId = DrawFromGroup(group);
            // Draws are appended to the buffs the creature already has, so a second call
            // strengthens it further.
            if (buffId > 0)
                strenghtenbuffs.push_back(buffId);
        }
    }
    UpdateBaseInfo(); // the creature's birth fills HP
}

// Ids from 20000 to 39999 name a random group and are replaced by a draw from it. Others come back
// unchanged, even 0 or less, so callers test the result before using it.
int CreatureSoftdata::TryGetBuffID(int id) {
    if (id >= 20000 && id <= 39999)
        return DrawFromGroup(id);
    return id;
}

// ---------------------------------------------------------------- hit points

float CreatureSoftdata::HP() {
    // The stored value is brought into range on reading, because the maximum can fall without a
    // call to SetHP: 120 stored against a maximum of 100 becomes 100. No notice goes out on this
    // path.
    float max = MaxHP();
    hp = std::min(std::max(hp, 0.0f), max);
    return hp;
}

void CreatureSoftdata::SetHP(float value) {
    // While safe_ is set, HP stops at 1: a value of -3 is stored as 1. The maximum is applied
    // last, so it wins over this floor.
    float floor = safe_ ? 1.0f : 0.0f;
    float next = std::min(std::max(value, floor), MaxHP());
    bool changed = next != hp;
    hp = next;
    // Sent after hp is stored, so a listener that reads HP sees the new value.
    if (changed && IsHero())
        NoticeUI::Broadcast(NoticeID::VALUE_HP);
}

float CreatureSoftdata::MaxHP() {
    // Built from fight values, so running buffs raise it too: 200 with a share of 0.25 gives 250.
    return GetFightValue(FType::HP) * (1.0f + GetFightValue(FType::HP_P));
}

// ---------------------------------------------------------------- attribute values

float CreatureSoftdata::GetStabledValue(FType kind, int species) {
    int key = Key(kind, species);
    auto it = basecached.find(key);
    if (it != basecached.end())
        return it->second;
    // Without base info only the permanent buffs count.
    float value = baseinfo ? FightValueModule::Instance()->Calculate(*baseinfo, kind, FFrom::All, species) : 0.0f;
    value += GetBuffValue(stabledbuffs, kind, species);
    basecached.emplace(key, value);
    return value;
}

// Adds the running buffs to the stabled value and keeps the sum. A base of 10 and two running
// instances worth 3 each give 16.
float CreatureSoftdata::GetFightValue(FType kind, int species) {
    int key = Key(kind, species);
    auto it = fightcached.find(key);
    if (it != fightcached.end())
        return it->second;
    float value = GetStabledValue(kind, species) + GetBuffValue(runningbuffs, kind, species);
    fightcached.emplace(key, value);
    return value;
}

// The result refers into the cache, so a caller that needs it beyond the next rebuild has to copy
// it.
const std::vector<int> &CreatureSoftdata::GetStabledAttrs(FType kind, int species) {
    int key = Key(kind, species);
    auto it = baseattrcached.find(key);
    if (it != baseattrcached.end())
        return it->second;
    std::vector<int> ids;
    if (baseinfo)
        ids = FightValueModule::Instance()->GetAttrList(*baseinfo, kind, FFrom::All, species);
    AppendBuffAttr(stabledbuffs, kind, species, ids);
    return baseattrcached.emplace(key, std::move(ids)).first->second;
}

const std::vector<int> &CreatureSoftdata::GetFightAttrs(FType kind, int species) {
    int key = Key(kind, species);
    auto it = fightattrcached.find(key);
    if (it != fightattrcached.end())
        return it->second;
    std::vector<int> ids = GetStabledAttrs(kind, species); // a copy: the permanent list stays as it is
    AppendBuffAttr(runningbuffs, kind, species, ids);
    return fightattrcached.emplace(key, std::move(ids)).first->second;
}

// Reads a buff's attribute rows once and keeps the four numbers the sums need. A missing buff row
// is remembered as an empty list, so it is not looked up again until the next rebuild.
const std::vector<CreatureSoftdata::BuffAttr> &CreatureSoftdata::BuffAttrs(int buffId) {
    auto it = buffattrs.find(buffId);
    if (it != buffattrs.end())
        return it->second;
    std::vector<BuffAttr> attrs;
    if (auto row = BuffData::GetData(buffId)) {
        for (const Xint &entry : row->AttrArray) {
            int id = entry;
            if (id <= 0)
                continue;
            if (auto attr = A_AttributeData::GetData(id))
                attrs.push_back({id, attr->Genus, attr->Species, attr->Value});
        }
    }
    return buffattrs.emplace(buffId, std::move(attrs)).first->second;
}

float CreatureSoftdata::GetBuffValue(const BuffTable &table, FType kind, int species) {
    float sum = 0.0f;
    int genus = static_cast<int>(kind);
    for (const auto &[id, instances] : table) {
        // A buff id can stay in the table with no instances left, for example after DelRunningBuff
        // removed the last one.
        if (instances.empty())
            continue;
        float one = 0.0f;
        for (const BuffAttr &attr : BuffAttrs(id))
            if (attr.genus == genus && attr.species == species)
                one += attr.value;
        // Each instance counts in full: three instances of a buff worth 0.1 give 0.3.
        sum += static_cast<float>(instances.size()) * one;
    }
    return sum;
}

void CreatureSoftdata::AppendBuffAttr(const BuffTable &table, FType kind, int species, std::vector<int> &out) {
    int genus = static_cast<int>(kind);
    for (const auto &[id, instances] : table) {
        if (instances.empty())
            continue;
        std::vector<int> ids;
        for (const BuffAttr &attr : BuffAttrs(id))
            if (attr.genus == genus && attr.species == species)
                ids.push_back(attr.id);
        // Ids are repeated once per instance, so the list agrees with the sum GetBuffValue makes.
        for (size_t n = 0; n < instances.size(); ++n)
            out.insert(out.end(), ids.begin(), ids.end());
    }
}

// ---------------------------------------------------------------- derived values

float CreatureSoftdata::MSpeed() {
    if (!CanMove())
        return 0.0f;
    // The two shares multiply rather than cancel: speed 4, weakened by 0.25 and strengthened by
    // 0.5, gives 4 * 0.75 * 1.5 = 4.5. A weakening above 1 would turn the speed negative, so it
    // ends at 0.
    return std::max(0.0f, GetFightValue(FType::MSPEED) * (1.0f - GetFightValue(FType::MSPEED_WEAK_P)) *
                              (1.0f + GetFightValue(FType::MSPEED_STRONG_P)));
}

float CreatureSoftdata::GetBulletWeakP() {
    float weak = GetFightValue(FType::ATK_WEAK_P);
    float max = MaxHP();
    float now = HP();
    // Exact comparison works here because HP() returns the maximum itself when full. The other
    // bonus needs strictly less than half: with a maximum of 100, 49 gets it and 50 does not.
    if (now == max)
        weak += GetFightValue(FType::HP_FULL_ADD_ATK_WEEK_P);
    else if (max > 2.0f * now)
        weak += GetFightValue(FType::HP_HELF_ADD_ATK_WEEK_P);
    return weak;
}

std::vector<float> CreatureSoftdata::GetBulletSpeciesPS() {
    std::vector<float> ps = atk_species_ps;
    // The stored shares are fitted to the current species count, so they can be indexed by
    // species. The HP bonuses below go into entry 0 only.
    ps.resize(static_cast<size_t>(SpeciesCount()), 0.0f);
    if (ps.empty())
        return ps;
    float max = MaxHP();
    float now = HP();
    if (now == max) {
        ps[0] += GetFightValue(FType::HP_FULL_ADD_ATK_STRONG_P);
    } else {
        if (max > 2.0f * now)
            ps[0] += GetFightValue(FType::HP_HELF_ADD_ATK_STRONG_P);
        // Grows with the missing part of HP: 50 of 200 left and a value of 0.01 add 0.75 * 0.01 *
        // 100 = 0.75.
        if (max > 0.0f)
            ps[0] += (max - now) / max * GetFightValue(FType::HP2ATK) * 100.0f;
    }
    return ps;
}

float CreatureSoftdata::GetBigP() {
    float big = GetFightValue(FType::BIGP);
    // The bonus comes in below about three tenths of the maximum: with 200, HP 50 gets it and HP
    // 70 does not.
    if (HP() < 0.3f * MaxHP())
        big += GetFightValue(FType::LEFT_30BLOOD_BIGATK);
    return big;
}

int CreatureSoftdata::GetKilledExp() const {
    auto row = baseinfo ? PhysiqueData::GetData(baseinfo->physicsIndex, baseinfo->level) : nullptr;
    return row ? row->KilledExp : 0;
}

int CreatureSoftdata::GetKilledTalentExp() const {
    auto row = baseinfo ? PhysiqueData::GetData(baseinfo->physicsIndex, baseinfo->level) : nullptr;
    return row ? row->KilledTalentExp : 0;
}

int CreatureSoftdata::GetSkillSlot(int slot) const {
    // A slot out of range, or one asked for before the first build, reads as empty.
    if (slot < 0 || slot >= static_cast<int>(skillslot.size()))
        return 0;
    return skillslot[static_cast<size_t>(slot)];
}

// Slots 0 and 1 hold the weapon's short and long skill. UpdateSoftdata uses this to decide which
// cooldowns follow attack speed.
bool CreatureSoftdata::IsNormalAttack(int skillId) const {
    return skillslot.size() >= 2 && (skillId == skillslot[0] || skillId == skillslot[1]);
}

// ---------------------------------------------------------------- buffs

void CreatureSoftdata::AddRunningBuff(int buffId, const std::vector<float> *speciesPs) {
    AddBuff(buffId, &runningbuffs, speciesPs);
}

// The second argument is ignored. Permanent buffs store no species shares, so BuffHpChange falls
// back on the creature's own for them.
void CreatureSoftdata::AddStabledBuff(int buffId, const std::vector<int> *) {
    AddBuff(buffId, &stabledbuffs, nullptr);
}

// MultiType decides what a repeated buff does. With 0 it stacks up to MaxNum, where 0 or less
// means no limit; with 2 it restarts the time and replaces the shares; with 1 it restarts the
// interval instead, if one is still running. Other values leave the present instance alone. The
// first instance is made whatever the type.
void CreatureSoftdata::AddBuff(int buffId, BuffTable *table, const std::vector<float> *speciesPs) {
    if (buffId <= 0 || !table)
        return;
    auto row = BuffData::GetData(buffId);
    if (!row)
        return; // logged by the table; a buff without its row has nothing to give
    auto &instances = (*table)[buffId];
    int multi = row->MultiType;
    size_t count = instances.size();
    auto copyPs = [&]() -> std::optional<std::vector<float>> {
        if (!speciesPs)
            return std::nullopt;
        std::vector<float> ps(*speciesPs);
        // The copy is padded with zeros to the species count, and the caller's vector is left as
        // it is.
        ps.resize(static_cast<size_t>(SpeciesCount()), 0.0f);
        return ps;
    };
    if (multi == 0 || count == 0) {
        int maxNum = row->MaxNum;
        if (maxNum <= 0 || count < static_cast<size_t>(maxNum)) {
            auto buff = std::make_shared<Buff>();
            buff->buffID = buffId;
            buff->interval = row->ActiveInterval;
            buff->time = row->ActiveTime;
            buff->species_ps = copyPs();
            instances.push_back(std::move(buff));
        }
    } else if (multi == 2) {
        instances.front()->time = row->ActiveTime;
        instances.front()->species_ps = copyPs();
    } else if (multi == 1) {
        if (instances.front()->interval > 0.0f) {
            instances.front()->interval = row->ActiveInterval;
            instances.front()->species_ps = copyPs();
        }
    }
    // Shown when the first instance appears, and passed on again when a lone one is refreshed. A
    // second stacked instance does not reach the display.
    if ((*table)[buffId].size() == 1)
        buff_lr.Add(buffId, 1, row->ShowPriority);
}

int CreatureSoftdata::NumBuff(const BuffTable &table, int buffId) {
    auto it = table.find(buffId);
    return it == table.end() ? 0 : static_cast<int>(it->second.size());
}

void CreatureSoftdata::DelRunningBuff(const std::shared_ptr<Buff> &buff) {
    if (!buff)
        return;
    auto it = runningbuffs.find(buff->buffID);
    if (it == runningbuffs.end())
        return;
    auto &instances = it.value();
    // Compares pointers, not ids, so exactly this instance leaves a stack of equal buffs. One that
    // is not in the table changes nothing.
    auto found = std::find(instances.begin(), instances.end(), buff);
    if (found == instances.end())
        return;
    if (instances.size() == 1)
        buff_lr.Remove(buff->buffID); // its look goes, even when a permanent instance of it stays
    // The id is read before this line because the argument may refer to the very pointer being
    // erased.
    instances.erase(found);
    UpdateFightInfo();
}

float CreatureSoftdata::BuffHpChange(const Buff &buff) {
    auto row = BuffData::GetData(buff.buffID);
    if (!row)
        return 0.0f;
    // A fixed part plus a share of the maximum: -10 and -0.05 of 200 give -20. If the buff has one
    // species with an attacker share of 0.5 and a defence of 0.2, the result is -20 * 1.5 * 0.8 =
    // -24.
    float base = (safe_ ? static_cast<float>(row->SafeChangeHp) : static_cast<float>(row->UnsafeChangeHp)) +
                 MaxHP() * static_cast<float>(row->ChangeHpByMax);
    // Shares stored with the buff come first; without them the creature's own are used.
    const std::vector<float> &ps = buff.species_ps ? *buff.species_ps : atk_species_ps;
    float b = 1.0f;
    float c = 1.0f;
    for (const Xint &entry : row->SpeciesArray) {
        int s = entry;
        if (s <= 0)
            continue;
        // A species beyond the stored shares counts as 0, which leaves the factor at 1.
        float attackerShare = static_cast<size_t>(s) < ps.size() ? ps[static_cast<size_t>(s)] : 0.0f;
        b *= attackerShare + 1.0f;
        c *= (1.0f - GetFightValue(FType::DEF_STRONG_SP, s)) * (GetFightValue(FType::DEF_WEAK_SP, s) + 1.0f);
    }
    return c * base * b;
}

float CreatureSoftdata::BuffRecover(float heal) {
    // The percentage raises the heal but not the flat part: a heal of 10 with 2 flat and 0.5 gives
    // 2 + 15 = 17.
    return GetFightValue(FType::RECOVER_HP) + (1.0f + GetFightValue(FType::RECOVER_HP_P)) * heal;
}

// ---------------------------------------------------------------- cooldowns

float CreatureSoftdata::AttackSpeedFactor() {
    // The floors keep the factor above zero, so a heavy slowdown cannot stop a cooldown or run it
    // backwards. 0.5 up and 0.2 down give 1.5 * 0.8 = 1.2.
    return std::max(1.0f + GetFightValue(FType::ATK_SPEED_UP_P), 0.01f) *
           std::max(1.0f - GetFightValue(FType::ATK_SPEED_DOWN_P), 0.01f);
}

float CreatureSoftdata::FireSpeedFactor() {
    // Here the shares change the waiting time, and the factor is its inverse: 0.5 up halves the
    // wait and gives 2. The floors prevent a division by zero and cap the speed-up at 100.
    return 1.0f / (std::max(1.0f - GetFightValue(FType::FIRE_SPEED_UP_P), 0.01f) *
                   std::max(1.0f + GetFightValue(FType::FIRE_SPEED_DOWN_P), 0.01f));
}

void CreatureSoftdata::UpdateSoftdata() {
    UpdateSoftdata(host::Time::DeltaTime());
}

void CreatureSoftdata::UpdateSoftdata(float dt) {
    float fa = AttackSpeedFactor();
    float ff = FireSpeedFactor();
    // The ids are copied out first because entries are erased during the countdown, which would
    // upset a loop over the map itself.
    std::vector<int> keys;
    keys.reserve(skillcd->size());
    for (const auto &entry : *skillcd)
        keys.push_back(entry.first);
    for (int id : keys) {
        float &left = (*skillcd)[id];
        // Normal attacks run down faster with attack speed: 0.02 s at a factor of 1.5 takes off
        // 0.03. Other skills lose plain time.
        left -= IsNormalAttack(id) ? dt * fa : dt;
        // An entry at exactly 0 stays until the next update; the getters return 0 for it either
        // way.
        if (left < 0.0f)
            skillcd->erase(id);
    }
    keys.clear();
    for (const auto &entry : *othercd)
        keys.push_back(entry.first);
    for (int key : keys) {
        float &left = (*othercd)[key];
        // Only the two fire countdowns follow fire speed; the busy time runs at the normal rate.
        left -= (key == FIRE_Start || key == FIRE_End) ? dt * ff : dt;
        if (left < 0.0f)
            othercd->erase(key);
    }
}

float CreatureSoftdata::GetSkillCD(int skillId) const {
    // No entry means no wait, since finished countdowns are removed.
    auto it = skillcd->find(skillId);
    return it == skillcd->end() ? 0.0f : it->second;
}

float CreatureSoftdata::GetBusyCD() const {
    auto it = othercd->find(BUSY);
    return it == othercd->end() ? 0.0f : it->second;
}

float CreatureSoftdata::GetFireCD(int index) const {
    // Fire countdowns are stored two keys above their index: index 0 reads key 2, index 1 reads
    // key 3.
    auto it = othercd->find(index + 2);
    return it == othercd->end() ? 0.0f : it->second;
}

} // namespace NuroGame
