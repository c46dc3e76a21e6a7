/*
 * Keeps two leaderboards fetched from the server and builds the player's own Status snapshot.
 * UpdateTopN empties both lists and sends two requests; each answer passes through OnReply into
 * ReadList, which replaces one whole list, and listeners are then told to read again through the
 * rank getters. The two answers are independent, so one list can be filled while the other is
 * still empty. GetStatus does not touch the lists: it collects values from the profile and gear
 * modules and leaves defaults where a module is absent.
 */
#include "online/live/TopNModule.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "base/registry/RootModule.h"
#include "core/profile/DataModule.h"
#include "core/tools/ToolsInGame.h"
#include "gear/equipment/EquipModule.h"
#include "gear/heroes/HerosModule.h"
#include "gear/skills/SkillModule.h"
#include "gear/talents/TalentModule.h"
#include "gear/weapons/WeaponModule.h"
#include "host/codec/Base64.h"
#include "online/server/ServerModule.h"
#include "online/startup/ServerLogModule.h"
#include "tables/rows/fire/SkillData.h"

#include <stdexcept>

namespace NuroGame {

TopNModule *TopNModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<TopNModule>() : nullptr;
}

void TopNModule::UpdateTopN() {
    // Emptied before the server check, so old rankings disappear even when no request can be sent.
    lastweeklist.clear();
    realtimelist.clear();
    ServerModule *server = ServerModule::Instance();
    if (!server)
        return;
    // An answer may arrive after this module is destroyed; the Ref then tests false and the answer
    // is dropped.
    host::Ref<TopNModule> self(this);
    server->GetTopLastweek([self](bool ok, const nlohmann::json &reply) {
        if (self)
            self->OnReply(false, ok, reply);
    });
    server->GetTopRealtime([self](bool ok, const nlohmann::json &reply) {
        if (self)
            self->OnReply(true, ok, reply);
    });
}

std::vector<TopNModule::Entry> TopNModule::ReadList(const nlohmann::json &reply, const char *member) {
    std::vector<Entry> list;
    // find is only called on an object; for other JSON types the iterator is a placeholder and the
    // next condition returns the empty list.
    auto it = reply.is_object() ? reply.find(member) : reply.end();
    if (!reply.is_object() || it == reply.end() || !it->is_array()) {
        DebugTool::LogError(std::string("Rank Error: no ") + member);
        return list;
    }
    int index = 0;
    for (const nlohmann::json &element : *it) {
        // Each element has its own try block, so one bad entry costs one slot and not the whole
        // list. A missing key or wrong type throws from at or get and lands in the same handler as
        // the explicit throws.
        try {
            if (!element.is_object())
                throw std::runtime_error("not an object");
            auto entry = std::make_shared<TopStruct>();
            entry->gid = element.at("GID").get<std::string>();
            entry->score = element.at("Score").get<int64_t>();
            std::string text = host::Base64::DecodeOrThrow(element.at("Status").get<std::string>());
            if (text.empty())
                throw std::runtime_error("empty statusjson");
            // Parsing with exceptions off returns a discarded value on bad text, which is turned
            // into this function's own error below.
            nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
            if (parsed.is_discarded() || !parsed.is_object())
                throw std::runtime_error("ToObject error");
            entry->status = parsed.get<Status>();
            list.push_back(std::move(entry));
        } catch (const std::exception &e) {
            std::string message = "Rank Error" + std::to_string(index) + " e:" + e.what();
            DebugTool::LogError(message);
            if (ServerLogModule *log = ServerLogModule::Instance())
                log->PushError(message);
            // The index in the message counts from 0 while ranks count from 1: if element 2 is
            // unreadable, rank 3 is null and element 3 is still found at rank 4.
            list.push_back(nullptr);
        }
        ++index;
    }
    return list;
}

void TopNModule::OnReply(bool realtime, bool ok, const nlohmann::json &reply) {
    // A failed request broadcasts nothing, and its list stays as it is.
    if (!ok)
        return;
    (realtime ? realtimelist : lastweeklist) = ReadList(reply, realtime ? "realtime_top_n" : "top_n");
    // Sent after the assignment, so listeners that call the getters see the new entries.
    NoticeUI::Broadcast(NoticeID::TOPN_UPDATED);
}

namespace {

TopNModule::Entry At(const std::vector<TopNModule::Entry> &list, int rank) {
    // With three entries, rank 3 reads index 2, while ranks 0 and 4 give null.
    if (rank < 1 || rank > static_cast<int>(list.size()))
        return nullptr;
    return list[static_cast<size_t>(rank - 1)];
}

} // namespace

TopNModule::Entry TopNModule::GetTopLastWeekN(int rank) const {
    return At(lastweeklist, rank);
}

TopNModule::Entry TopNModule::GetTopRealtimeN(int rank) const {
    return At(realtimelist, rank);
}

Status TopNModule::GetStatus(const TowerRunValues &run) const {
    Status s;
    s.Seconds = run.Seconds;
    s.KillNum = run.KillNum;
    s.Floor = run.Floor;
    s.Pass = run.Pass;
    s.MaxDPS = run.MaxDPS;
    s.Comb = run.Comb;
    s.DayIndex = ToolsInGame::DayIndex();
    DataModule *data = DataModule::Instance();
    // Without a profile there is no hero to look up, so the snapshot ends with the run's values
    // and the day index.
    if (!data)
        return s;
    s.NickName = data->NickName();
    s.HeroID = data->CurrentHero();
    s.RoleLv = data->GetPlayerTalentLv(s.HeroID);
    if (HerosModule *heroes = HerosModule::Instance()) {
        int weaponId = heroes->GetHeroWeaponID(s.HeroID);
        WeaponModule *weapons = WeaponModule::Instance();
        // A missing weapon module or weapon leaves the weapon fields and FireArray at their
        // defaults.
        if (auto weapon = weapons ? weapons->GetWeapon(weaponId) : nullptr) {
            s.Weapon_ATK = weapon->atk;
            s.Weapon_HP = weapon->hp;
            s.Weapon_LV = weapon->level;
            s.Weapon_Style = static_cast<int>(weapon->style);
            s.Weapon_Quality = weapon->quality;
            // A weapon found in a run carries a generated skill, which only the skill module knows.
            SkillModule *skills = SkillModule::Instance();
            if (auto skill = skills ? skills->GetSkill(weapons->GetMainSkillID(weaponId)) : nullptr) {
                for (const Xint &fire : skill->FireArray)
                    s.FireArray.push_back(fire);
            }
        }
    }
    if (EquipModule *equips = EquipModule::Instance()) {
        for (int id : equips->GetCurrentSlots()) {
            s.EquipArray.push_back(id);
            // An empty slot still adds an entry to all three arrays, because they are matched by
            // position. Slots 12, 0, 15 give three ids and three levels, the middle level being 0.
            EquipStruct equip = id > 0 ? equips->GetStruct(id) : EquipStruct{};
            s.EquipLvArray.push_back(id > 0 ? equip.equipLv : 0);
            s.EquipStarArray.push_back(id > 0 ? equip.equipStar : 0);
        }
    }
    if (TalentModule *talents = TalentModule::Instance()) {
        // Only levels are stored, in the order the talent module returns them; the talent ids are
        // dropped.
        for (const auto &[talentId, level] : talents->GetTalentByHeroID(s.HeroID))
            s.TalentLvArray.push_back(level);
    }
    return s;
}

} // namespace NuroGame
