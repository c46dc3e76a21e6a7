/*
 * Fills two windows from the entries TopNModule holds: a scrolling realtime board and a page of
 * details for one rank. The board clones a hidden template once per readable rank and rebuilds the
 * whole list when TOPN_UPDATED arrives. Tapping an item broadcasts ADD_FRAME with the rank and a
 * realtime flag, and the details window reads these back by position to look the entry up again.
 * Load has to resolve the widget references before InitWithObjects uses them; a reference that was
 * not found is skipped or passed on as null.
 */
#include "online/live/RankLogic.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "core/locale/LocalModule.h"
#include "core/tools/FrameTools.h"
#include "core/tools/Tools.h"
#include "core/tools/ToolsInGame.h"
#include "gear/equipment/EquipIcon.h"
#include "gear/talents/RankTopnTalent.h"
#include "gear/weapons/WeaponDesc.h"
#include "host/armature/Armature.h"
#include "host/codec/Format.h"
#include "host/codec/TimeSpan.h"
#include "host/log/Log.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"
#include "kit/layout/TemplateRefs.h"
#include "online/live/TopNModule.h"
#include "tables/rows/creatures/CreatureData.h"
#include "tables/rows/maps/ZZZ_ThemeData.h"
#include "tables/rows/stages/TowerDayData.h"

namespace NuroGame {

namespace {

// Takes int64_t so that int counters and larger scores go through the same grouping format; N0
// means digit groups and no decimals, so 1234567 reads 1,234,567.
std::string N0(int64_t value) {
    return host::Format("{0:N0}", value);
}

// Resolves a JSON array of object paths slot by slot. Entries beyond N are ignored, and a slot
// whose entry is absent, not a string or not found keeps its previous value, so later slots never
// shift down. With N = 5 and three paths, slots 0 to 2 are looked up and 3 and 4 stay empty.
template <class T, size_t N>
void ReadArray(host::Object *root, const nlohmann::json &props, const char *key, std::array<host::Ref<T>, N> &out) {
    if (auto it = props.find(key); it != props.end() && it->is_array())
        for (size_t i = 0; i < N && i < it->size(); ++i)
            if ((*it)[i].is_string())
                if (host::Object *o = root->Find((*it)[i].get<std::string>()))
                    out[i] = o->GetComponent<T>();
}

} // namespace

// ---------------------------------------------------------------- realtime list

void RankLogicItem::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    TemplateRefs::Read(root, props, "rank", rank);
    TemplateRefs::Read(root, props, "nickname", nickname);
    TemplateRefs::Read(root, props, "score", score);
    TemplateRefs::Read(root, props, "icon", icon);
    TemplateRefs::Read(root, props, "button", button);
}

// Can be called again on the same item: each text is overwritten and the tap listener replaced. If
// the hero has no CreatureData row, the icon keeps the sprite it already had.
void RankLogicItem::SetEntry(int n, const TopStruct &entry) {
    rankNum = n;
    FrameParts::SetPlain(rank.Get(), std::to_string(n));
    FrameParts::SetPlain(nickname.Get(), entry.status.NickName);
    FrameParts::SetPlain(score.Get(), N0(entry.score));
    if (auto row = CreatureData::GetData(entry.status.HeroID); row && icon)
        icon->SetSprite(row->Icon);
    // A template that names no button falls back to a Button on the item's own object, which makes
    // the whole item tappable.
    host::Button *b = button.Get();
    if (!b)
        b = GetObject()->GetComponent<host::Button>();
    if (b) {
        // Clearing first keeps one listener per item; otherwise a second SetEntry would open the
        // details twice, once for the old rank.
        b->RemoveAllListeners();
        // The rank is captured by value, so the listener does not depend on this item.
        // RankTopnLogic reads argument 1 as the rank and argument 2 as the realtime flag, so this
        // order must match its InitWithObjects.
        b->AddListener([n] { NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_RANK_TOPN, n, true}); });
    }
}

void RankLogic::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    if (host::Object *o = TemplateRefs::FindObject(root, props, "content"))
        content = o;
    if (host::Object *o = TemplateRefs::FindObject(root, props, "itemtemp"))
        itemtemp = o;
    TemplateRefs::Read(root, props, "close", close);
}

void RankLogic::InitWithObjects(int id, Args *) {
    frameID = id;
    if (host::Button *b = close.Get())
        b->AddListener([this] { NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID}); });
    Fill();
}

// Rebuilds the list from scratch, both at opening and on each TOPN_UPDATED. Without the container
// or the template it returns before touching anything, and the old count stays.
void RankLogic::Fill() {
    host::Object *list = content.Get();
    host::Object *temp = itemtemp.Get();
    if (!list || !temp)
        return;
    temp->SetActive(false);
    // Runs from the last child to the first because destroying a child at once shifts those after
    // it. With three children i takes 2, 1, 0, and the test before the decrement keeps the
    // unsigned index from wrapping. The template may live inside the list, so it is spared for the
    // next rebuild.
    for (size_t i = list->ChildCount(); i-- > 0;)
        if (list->Child(i) != temp)
            host::Object::DestroyImmediate(list->Child(i));
    // Reset before the module check, so a list that was just emptied reports zero even when there
    // is no TopNModule.
    shown = 0;
    TopNModule *top = TopNModule::Instance();
    if (!top)
        return;
    // Ranks start at 1 and include RankNum(). A rank without an entry is skipped but the others
    // keep their own number: if rank 2 of 3 is missing, the items read 1 and 3 and shown ends at
    // 2.
    for (int r = 1; r <= top->RankNum(); ++r) {
        TopNModule::Entry entry = top->GetTopRealtimeN(r);
        if (!entry)
            continue;
        host::Object *copy = Tools::AddObject(list, temp);
        if (!copy)
            continue;
        // The template was switched off above, so each copy is switched on explicitly.
        copy->SetActive(true);
        if (auto *item = copy->GetComponent<RankLogicItem>())
            item->SetEntry(r, *entry);
        ++shown;
    }
}

void RankLogic::OnEnable() {
    // Bound to the enabled state and undone in OnDisable with the same notice and method, so a
    // disabled board is not rebuilt.
    NoticeUI::RegisterNotice(NoticeID::TOPN_UPDATED, NoticeCall::Of<&RankLogic::OnTopnUpdated>(this));
}

void RankLogic::OnDisable() {
    NoticeUI::UnRegisterNotice(NoticeID::TOPN_UPDATED, NoticeCall::Of<&RankLogic::OnTopnUpdated>(this));
}

// ---------------------------------------------------------------- one entry

void RankTopnLogic::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    TemplateRefs::Read(root, props, "headtitle", headtitle);
    TemplateRefs::Read(root, props, "headtips", headtips);
    TemplateRefs::Read(root, props, "title", title);
    TemplateRefs::Read(root, props, "score", score);
    TemplateRefs::Read(root, props, "nickname", nickname);
    TemplateRefs::Read(root, props, "playerid", playerid);
    TemplateRefs::Read(root, props, "rolelv", rolelv);
    TemplateRefs::Read(root, props, "rolename", rolename);
    TemplateRefs::Read(root, props, "bg", bg);
    if (host::Object *o = TemplateRefs::FindObject(root, props, "creature_node"))
        creature_node = o;
    ReadArray(root, props, "values", values);
    TemplateRefs::Read(root, props, "weapon_desc", weapon_desc);
    ReadArray(root, props, "equips", equips);
    TemplateRefs::Read(root, props, "talent", talent);
    TemplateRefs::Read(root, props, "close", close);
}

// Expects [id, rank, realtime]. A missing rank becomes 0 and a missing flag selects last week's
// board. The headings are set before the entry is looked up, so when there is none the window
// still says which board it belongs to and the remaining widgets keep their template content.
void RankTopnLogic::InitWithObjects(int id, Args *args) {
    frameID = id;
    if (host::Button *b = close.Get())
        b->AddListener([this] { NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID}); });
    const int rank = ArgsTool::Get<int>(args, 1, 0);
    const bool realtime = ArgsTool::Get<bool>(args, 2, false);
    FrameParts::SetKey(headtitle.Get(), realtime ? "realtimetitle" : "lastweektitle");
    FrameParts::SetKey(headtips.Get(), realtime ? "realtimetips" : "lastweektips");
    TopNModule *top = TopNModule::Instance();
    TopNModule::Entry entry = top ? (realtime ? top->GetTopRealtimeN(rank) : top->GetTopLastWeekN(rank)) : nullptr;
    if (!entry)
        return;
    // Refers into the entry, so entry has to stay in scope for as long as s is used.
    const Status &s = entry->status;
    FrameParts::SetPlain(title.Get(), host::Format(LocalModule::Local("Rank{0}"), rank));
    FrameParts::SetPlain(score.Get(), N0(entry->score));
    FrameParts::SetPlain(nickname.Get(), s.NickName);
    FrameParts::SetPlain(playerid.Get(), entry->gid);
    FrameParts::SetPlain(rolelv.Get(), host::Format(LocalModule::Local("Lv.{0}"), s.RoleLv));
    auto hero = CreatureData::GetData(s.HeroID);
    FrameParts::SetKey(rolename.Get(), hero ? hero->Name : std::string());
    // The background is reached in two steps: the run's DayIndex gives the tower day, and its
    // ThemeID gives the theme with the result picture. If either row is missing, the template's
    // background stays.
    if (host::Image *image = bg.Get())
        if (auto day = TowerDayData::GetData(s.DayIndex))
            if (auto theme = ZZZ_ThemeData::GetData(day->ThemeID)) {
                image->SetSprite(theme->ResultBG);
                image->SetNativeSize();
            }
    if (host::Object *node = creature_node.Get(); node && hero) {
        // The hero row stores the armature's base name; the data file carries the suffix, so a
        // base of "abc" loads "abc_Data".
        const std::string file = hero->ArmatureFile + "_Data";
        if (host::Armature *a = ToolsInGame::CreateArmatureComponent(file, hero->ArmatureName, node, true)) {
            // The model is enlarged a hundredfold in x and y while z stays 1, then starts its
            // standing animation.
            a->GetObject()->GetTransform().SetLocalScale({100, 100, 1});
            a->Play("stand1", 0);
        } else {
            DebugTool::LogError("未发现" + file);
        }
    }
    // The five slots have a fixed meaning set by the order of the "values" array in the template:
    // time, kills, floor and pass, highest DPS, Comb. Floor 3 with pass 2 is shown as "3-2".
    FrameParts::SetPlain(values[0].Get(), FrameTools::ShortTime(host::TimeSpan::FromSeconds(s.Seconds)));
    FrameParts::SetPlain(values[1].Get(), N0(s.KillNum));
    FrameParts::SetPlain(values[2].Get(), std::to_string(s.Floor) + "-" + std::to_string(s.Pass));
    FrameParts::SetPlain(values[3].Get(), N0(s.MaxDPS));
    FrameParts::SetPlain(values[4].Get(), N0(s.Comb));
    if (WeaponDesc *desc = weapon_desc.Get())
        desc->ShowWeapon(s.Weapon_LV, s.Weapon_ATK, s.Weapon_HP, s.Weapon_Style, s.Weapon_Quality, s.FireArray);
    for (size_t i = 0; i < equips.size(); ++i)
        if (EquipIcon *icon = equips[i].Get()) {
            // The three equipment arrays are parallel by slot but may differ in length, as they
            // come from the entry's JSON. A slot past the end of one reads 0: with three levels
            // for four slots, slot 3 gets level 0 while its id is still used.
            auto at = [&](const std::vector<int> &v) { return i < v.size() ? v[i] : 0; };
            icon->SetIcon(at(s.EquipArray), at(s.EquipLvArray), at(s.EquipStarArray), static_cast<int>(i));
        }
    if (RankTopnTalent *panel = talent.Get())
        panel->Init(s.HeroID, s.TalentLvArray);
}

NURO_COMPONENT(RankLogicItem);
NURO_COMPONENT(RankLogic);
NURO_COMPONENT(RankTopnLogic);

} // namespace NuroGame
