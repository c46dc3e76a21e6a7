/*
 * Keeps a run record for each hero (level, experience, weapon) in herodata, while ownership and
 * the current hero live in the profile behind DataModule. Init loads the stored records or builds
 * fresh ones for the owned heroes. Changes then copy a record, alter the copy and put it back
 * through Store, some with a notice afterwards. Level and weapon reads fall back on the creature
 * table when a hero has no record. The same data feeds the prefetching of pictures and the numbers
 * shown or used for a fight.
 */
#include "gear/heroes/HerosModule.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "base/registry/RootModule.h"
#include "core/profile/DataModule.h"
#include "core/storage/StorageModule.h"
#include "core/tools/Tools.h"
#include "core/tools/ToolsInGame.h"
#include "gear/heroes/GearReports.h"
#include "gear/heroes/HeroUpgradeModule.h"
#include "gear/heroes/PlayerModule.h"
#include "gear/skills/SkillModule.h"
#include "gear/talents/TalentFightModule.h"
#include "gear/weapons/WeaponModule.h"
#include "host/render/Sprite.h"
#include "online/account/TolvekAccountModule.h"
#include "online/live/StoreModule.h"
#include "tables/rows/creatures/CreatureData.h"
#include "tables/rows/creatures/HeroData.h"
#include "tables/rows/creatures/PhysiqueData.h"
#include "tables/rows/creatures/PhysiqueLevelData.h"
#include "tables/rows/fire/FireData.h"
#include "tables/rows/fire/SkillData.h"
#include "tables/rows/texts/Configuration.h"
#include "tables/rows/weapons/WeaponData.h"

#include <algorithm>

namespace NuroGame {

namespace {

using HeroMap = tsl::ordered_map<int, HeroStruct>;

// A garbled profile text reads as the neutral value here: the hero screens must stay usable.
template <class F, class T> T Guarded(F read, T fallback) {
    // Only a DataParseError is turned into the fallback; other exceptions pass through to the
    // caller.
    try {
        return read();
    } catch (const DataParseError &e) {
        DebugTool::LogError(e.what());
        return fallback;
    }
}

} // namespace

HerosModule *HerosModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<HerosModule>() : nullptr;
}

void HerosModule::Init() {
    int current = GetCurrentHero();
    UsedHero(current);
    if (TalentFightModule *talents = TalentFightModule::Instance()) {
        talents->UpdateTalentByHeroID(current);
        talents->ActiveCurrentHero();
    }
    herodata.clear();
    if (StorageModule::HasStruct(StorageKey::Heros))
        LoadHeroData();
    // Also reached when stored records exist but cannot be read: the map was cleared above and a
    // failed load leaves it so. Each owned hero then starts at level 1.
    if (herodata.empty()) {
        for (int id : GetHeroIDs())
            herodata[id] = getdefault(id);
    }
    // The channel hears that the role's hero entered the game.
    if (TolvekAccountModule *account = TolvekAccountModule::Instance())
        account->UseHero();
}

void HerosModule::PrefetchHero(host::Sprite::Wanted when) {
    const int hero = GetCurrentHero();
    ToolsInGame::PrefetchCreature(hero, when);
    // The weapon hung in its hand.
    WeaponModule *weapons = WeaponModule::Instance();
    const int weaponID = GetHeroWeaponID(hero);
    if (weapons && weapons->HasWeapon(weaponID))
        if (std::shared_ptr<WeaponStruct> weapon = weapons->GetWeapon(weaponID); !weapon->armaturefile.empty())
            host::Sprite::PrefetchArmature(weapon->armaturefile + "_Data", when);
}

void HerosModule::PrefetchFightPictures(host::Sprite::Wanted when) {
    const int hero = GetCurrentHero();
    if (std::shared_ptr<const CreatureData> row = CreatureData::GetData(hero))
        host::Sprite::Prefetch(row->Icon, when);
    // The skill bar's icons (an empty slot's too) and the banner a new skill shows with.
    std::vector<int> skills{0};
    if (HeroUpgradeModule *upgrades = HeroUpgradeModule::Instance())
        for (int id : upgrades->GetSkills(hero))
            skills.push_back(id);
    for (int id : skills) {
        host::Sprite::Prefetch(Tools::GetString(StrUnit::Skill, StrType::Icon_PathName, id), when);
        if (std::shared_ptr<const SkillData> skill = id > 0 ? SkillData::GetData(id) : nullptr)
            host::Sprite::Prefetch(skill->Icon, when);
    }
    // The fire icons of the weapon's main skill, as the skill stands with the hero's talents.
    WeaponModule *weapons = WeaponModule::Instance();
    SkillModule *skillRows = SkillModule::Instance();
    const int mainSkill = weapons ? weapons->GetMainSkillID(GetHeroWeaponID(hero)) : 0;
    std::shared_ptr<const SkillData> main = skillRows && mainSkill > 0 ? skillRows->GetSkill(mainSkill) : nullptr;
    // Without a main skill the condition fails before the first pass, so main is never
    // dereferenced as null.
    for (size_t i = 0; main && i < main->FireArray.size(); ++i) {
        const int fireId = static_cast<int>(main->FireArray[i]);
        if (std::shared_ptr<const FireData> fire = fireId > 0 ? FireData::GetData(fireId) : nullptr)
            host::Sprite::Prefetch(fire->Icon, when);
    }
}

// Gives 0 both when there is no profile module and when the stored text cannot be parsed.
int HerosModule::GetCurrentHero() const {
    DataModule *data = DataModule::Instance();
    return data ? Guarded([data] { return data->CurrentHero(); }, 0) : 0;
}

// The talent module is first pointed at the new hero and then activated, the same order as in
// Init. Skipping this would leave the talents on the hero chosen before.
void HerosModule::SetSaveCurrentHero(int creatureID) {
    if (DataModule *data = DataModule::Instance())
        data->SetCurrentHero(creatureID);
    if (TalentFightModule *talents = TalentFightModule::Instance()) {
        talents->UpdateTalentByHeroID(creatureID);
        talents->ActiveCurrentHero();
    }
}

// An empty list alone cannot say whether nothing was used yet or the read failed, so readable
// carries the difference for callers that mean to write the list back.
std::vector<int> HerosModule::LoadUsed(bool &readable) const {
    readable = true;
    try {
        return StorageModule::LoadStructDef<std::vector<int>>(StorageKey::HeroUsed, {});
    } catch (const StorageError &e) {
        // A damaged list stays stored as it is; the hero statues only lose their "New" marks.
        DebugTool::LogError(e.what());
        readable = false;
        return {};
    }
}

void HerosModule::UsedHero(int creatureID) {
    bool readable = true;
    std::vector<int> used = LoadUsed(readable);
    // Saving after a failed read would replace the damaged list with one holding this hero alone,
    // so nothing is written then. A hero already listed is not added twice.
    if (!readable || std::find(used.begin(), used.end(), creatureID) != used.end())
        return;
    used.push_back(creatureID);
    StorageModule::SaveStruct(StorageKey::HeroUsed, used);
}

// The flag is ignored here because nothing is written: with an unreadable list every hero simply
// counts as not yet used.
bool HerosModule::HasUsed(int creatureID) const {
    bool readable = true;
    std::vector<int> used = LoadUsed(readable);
    return std::find(used.begin(), used.end(), creatureID) != used.end();
}

// Any state other than 0 counts as owned; a missing module or an unreadable state counts as not
// owned.
bool HerosModule::HasHero(int creatureID) const {
    DataModule *data = DataModule::Instance();
    return data && Guarded([data, creatureID] { return data->GetHeroState(creatureID); }, 0) != 0;
}

std::vector<int> HerosModule::GetHeroIDs() const {
    std::vector<int> owned;
    for (int id : NuroGame::HeroData::GetKeys()) {
        if (HasHero(id))
            owned.push_back(id);
    }
    return owned;
}

// The pointer leads into herodata and must not be kept across a change to the map. Methods that
// write copy the record first for that reason.
const HeroStruct *HerosModule::Record(int creatureID) const {
    auto it = herodata.find(creatureID);
    return it == herodata.end() ? nullptr : &it->second;
}

void HerosModule::Store(const HeroStruct &record) {
    herodata[record.creatureID] = record;
}

int HerosModule::PhysiqueIndexOf(int creatureID) const {
    auto row = NuroGame::HeroData::GetData(creatureID);
    return row ? row->PhysiqueIndex.Value() : 0;
}

// Looks for the level among the table's keys, so callers can ask before they fetch a physique row
// for a level that may not exist.
bool HerosModule::LevelHasRow(int level) const {
    std::vector<int> levels = PhysiqueLevelData::GetKeys();
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

// The run record wins; a hero without one shows the level of its creature row, and 0 when that is
// missing too.
int HerosModule::GetHeroLv(int creatureID) const {
    if (const HeroStruct *record = Record(creatureID))
        return record->Lv;
    auto row = CreatureData::GetData(creatureID);
    return row ? row->Lv.Value() : 0;
}

int HerosModule::GetHeroExp(int creatureID) const {
    const HeroStruct *record = Record(creatureID);
    return record ? record->Exp : 0;
}

// A result of 0 means that no requirement is known, not that the next level is free; GainExp
// checks the level row itself for this reason.
int HerosModule::GetUpgradeExp(int creatureID) const {
    int lv = GetHeroLv(creatureID);
    if (!LevelHasRow(lv))
        return 0;
    auto p = PhysiqueData::GetData(PhysiqueIndexOf(creatureID), lv);
    return p ? p->Exp : 0;
}

// Returns true when the hero rose a level. One call raises at most one level and what is left over
// stays in the record: with 80 gathered, 100 needed and 50 gained, the total of 130 leaves 30 at
// the next level.
bool HerosModule::GainExp(int creatureID, int exp) {
    const HeroStruct *found = Record(creatureID);
    if (!found)
        return false;
    HeroStruct record = *found;
    int total = record.Exp + exp;
    int need = GetUpgradeExp(creatureID);
    // The last level the physique table describes is the cap: experience keeps gathering there, because a
    // level without a row would have no stats.
    if (total > need && LevelHasRow(record.Lv) && LevelHasRow(record.Lv + 1)) {
        record.Lv += 1;
        record.Exp = total - need;
        // Stored before the notices go out, so a listener that asks for the level or experience
        // gets the new values.
        Store(record);
        NoticeUI::Broadcast(NoticeID::VALUE_LV);
        NoticeUI::Broadcast(NoticeID::VALUE_EXP);
        return true;
    }
    record.Exp = total;
    Store(record);
    NoticeUI::Broadcast(NoticeID::VALUE_EXP);
    return false;
}

// Experience gathered so far is kept, and a hero without a record is left alone.
void HerosModule::SetHeroLv(int creatureID, int lv) {
    const HeroStruct *found = Record(creatureID);
    if (!found)
        return;
    HeroStruct record = *found;
    record.Lv = lv;
    Store(record);
    NoticeUI::Broadcast(NoticeID::VALUE_LV);
}

// Starts from 1, so the answer is at least 1 even with no records.
int HerosModule::TopHeroLv() const {
    int top = 1;
    for (const auto &entry : herodata)
        top = std::max(top, entry.second.Lv);
    return top;
}

int HerosModule::GetHeroWeaponID(int heroID) const {
    if (const HeroStruct *record = Record(heroID))
        return record->weaponID;
    auto row = CreatureData::GetData(heroID);
    return row ? row->DefaultWeaponID.Value() : 0;
}

// Changes only which weapon the record names: the weapon held before is not removed, and no notice
// is sent from here.
void HerosModule::SetHeroAWeaponID(int heroID, int weapID) {
    const HeroStruct *found = Record(heroID);
    if (!found)
        return;
    HeroStruct record = *found;
    record.weaponID = weapID;
    Store(record);
}

// Each paid case compares the balance with the price before taking anything, and a balance equal
// to the price is enough. The hero is granted only after the payment has been taken. A creature
// without a hero row ends here with only the attempt reported.
void HerosModule::BuyHero(int creatureID) {
    GearReports::Event("trybuyhero", creatureID);
    auto row = NuroGame::HeroData::GetData(creatureID);
    DataModule *data = DataModule::Instance();
    if (!row || !data)
        return;
    switch (static_cast<HeroCostType>(row->CostType.Value())) {
    case HeroCostType::Gold: {
        int price = row->Value.Value();
        if (data->Gold() < price) {
            Tools::ShowTipsFrame("tips", "no_gold");
            return;
        }
        data->ChangeGold(-price, CostReason::Bh);
        buy_hero(creatureID);
        return;
    }
    case HeroCostType::Diamond:
    case HeroCostType::AD: {
        // Both kinds are paid in diamonds and differ only in the price column: AD takes
        // BanAdValue, Diamond takes Value.
        bool ad = static_cast<HeroCostType>(row->CostType.Value()) == HeroCostType::AD;
        int price = ad ? row->BanAdValue.Value() : row->Value.Value();
        if (data->Diamond() < price) {
            Tools::ShowTipsFrame("tips", "no_diamond");
            return;
        }
        data->ChangeDiamond(-price, CostReason::Bh);
        buy_hero(creatureID);
        return;
    }
    // For this kind Value names the store item, not a price, so no balance is checked here.
    case HeroCostType::BuyImmediately:
        // The store delivers the hero as an item, and that grant comes back here through buy_hero.
        if (StoreModule *store = StoreModule::Instance())
            store->BuyItem(row->Value.Value());
        return;
    default:
        return;
    }
}

// Leaving early for an owned hero keeps a repeated grant from resetting its level, experience and
// weapon. Ownership and the record are both set before UPDATE_HEROS, so listeners already find the
// hero complete.
void HerosModule::buy_hero(int heroID) {
    if (HasHero(heroID))
        return;
    if (DataModule *data = DataModule::Instance())
        data->SetHeroState(heroID, 1);
    herodata[heroID] = getdefault(heroID);
    NoticeUI::Broadcast(NoticeID::UPDATE_HEROS);
    GearReports::Event("boughthero", heroID);
}

// Although const, this is more than a read: each call asks the weapon module for another weapon
// copy, so call it only for a record that will be kept. Level 1 and experience 0 come from the
// struct's own defaults.
HeroStruct HerosModule::getdefault(int creatureID) const {
    HeroStruct record;
    record.creatureID = creatureID;
    auto row = CreatureData::GetData(creatureID);
    int weapon = row ? row->DefaultWeaponID.Value() : 0;
    // Every fresh record holds a copy of its own, so run changes to one hero's weapon touch no other. A
    // weapon that cannot be copied (logged by the weapon module) leaves the hero its table weapon.
    WeaponModule *weapons = WeaponModule::Instance();
    // A missing weapon module also gives -1, so it ends with the table weapon just as a failed
    // copy does.
    int copy = weapons ? weapons->CopyWeapon(weapon) : -1;
    record.weaponID = copy >= 0 ? copy : weapon;
    return record;
}

void HerosModule::LoadHeroData() {
    if (!StorageModule::HasStruct(StorageKey::Heros))
        return;
    try {
        // A failed load throws before the assignment, so herodata keeps what it held.
        herodata = StorageModule::LoadStruct<HeroMap>(StorageKey::Heros);
    } catch (const StorageError &e) {
        // The damaged run stays stored; the heroes start this session fresh.
        DebugTool::LogError(e.what());
    }
}

// Writes the whole map at once. The setters above change memory only, so their changes reach
// storage no sooner than this call.
void HerosModule::SaveHeroData() {
    StorageModule::SaveStruct(StorageKey::Heros, herodata);
}

// Drops the run's progress but not ownership: each owned hero begins again at level 1 with a new
// weapon copy. With the stored records removed, the next Init builds fresh ones as well.
void HerosModule::RemoveHeroData() {
    herodata.clear();
    for (int id : GetHeroIDs())
        herodata[id] = getdefault(id);
    StorageModule::RemoveStorage(StorageKey::Heros);
}

// Gathers the hero's attack, hit points, speeds and range for display, with the weapon's and
// practice's attack kept apart from the hero's own. Talents are added to the creature's share.
// Worn equipment is not part of these numbers.
HeroFightDataUI HerosModule::GetHeroFightDataUI(int heroID) {
    HeroFightDataUI ui;
    FightQuery info;
    info.creatureID = heroID;
    info.physicsIndex = PhysiqueIndexOf(heroID);
    info.level = GetHeroLv(heroID);
    // The working copy: in a run the profile catches up only at the run's save points.
    PlayerModule *player = PlayerModule::Instance();
    info.practicelv = player ? player->Practice() : 1;
    info.weaponID = GetHeroWeaponID(heroID);
    info.ishero = true;

    float talentAtk = 0, talentHp = 0;
    if (TalentFightModule *talents = TalentFightModule::Instance()) {
        talentAtk = talents->Calculate(info, GearFType::ATK, 0);
        talentHp = talents->Calculate(info, GearFType::HP, 0);
    }
    // A level outside the table leaves p null, and the creature's shares below then hold the
    // talents alone.
    auto p = LevelHasRow(info.level) ? PhysiqueData::GetData(info.physicsIndex, info.level) : nullptr;
    WeaponModule *weapons = WeaponModule::Instance();
    std::shared_ptr<WeaponStruct> weapon =
        weapons && info.weaponID > 0 && weapons->HasWeapon(info.weaponID) ? weapons->GetWeapon(info.weaponID) : nullptr;
    float weaponAtk = weapon ? static_cast<float>(weapon->atk) : 0.f;
    float mainSkillCD = weapon ? weapons->GetMainSkillCD(info.weaponID) : 0.f;
    ui.CreatureAtk = talentAtk + (p ? static_cast<float>(p->Atk) : 0.f);
    ui.WeaponAtk = weaponAtk;
    // Each point of practice adds one percent of the weapon's attack: practice 5 with a weapon of
    // 200 gives 10.
    ui.PracticeAtk = static_cast<float>(info.practicelv) * 0.01f * weaponAtk;
    ui.CreatureHp = talentHp + (p ? static_cast<float>(p->Hp) : 0.f);
    ui.WeaponHp = weapon ? static_cast<float>(weapon->hp) : 0.f;
    // Attacks per second are the inverse of the cooldown, so 0.5 seconds gives 2. A cooldown of 0,
    // as without a weapon, gives 0 instead of a division by zero.
    ui.AtkSpeed = mainSkillCD > 0 ? 1.f / mainSkillCD : 0.f;
    ui.MoveSpeed = p ? static_cast<float>(p->Speed) : 0.f;
    ui.AtkRange = weapon ? std::max(weapon->range_short, weapon->range_long) : 0.f;
    return ui;
}

// Answers with the bare physique value for attack, hit points or movement speed; other kinds get 0
// before any table is read. Talents and weapon are not included, so a caller adding up sources
// counts them separately.
float HerosModule::Calculate(const FightQuery &baseinfo, int ftype, int) {
    if (ftype != GearFType::ATK && ftype != GearFType::HP && ftype != GearFType::MSPEED)
        return 0;
    auto p = PhysiqueData::GetData(baseinfo.physicsIndex, baseinfo.level);
    if (!p)
        return 0;
    if (ftype == GearFType::ATK)
        return static_cast<float>(p->Atk);
    if (ftype == GearFType::HP)
        return static_cast<float>(p->Hp);
    return static_cast<float>(p->Speed);
}

// Heroes add no entries of their own to an attribute list; their values come through Calculate.
std::vector<int> HerosModule::GetAttrlist(const FightQuery &, int, int) {
    return {};
}

} // namespace NuroGame
