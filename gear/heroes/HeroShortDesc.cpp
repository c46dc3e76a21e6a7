/*
 * Fills a panel with the current hero's name, weapon, worn pieces and attribute numbers, all read
 * afresh from the game modules on each update. Load binds the widgets first, Awake wires the
 * buttons and does the first fill, and Start builds the figure. While the panel is enabled,
 * notices about weapons, equipment and talents run the whole update again. The figure is built in
 * Start alone, so a refresh does not replace it.
 */
#include "gear/heroes/HeroShortDesc.h"

#include "base/bus/NoticeUI.h"
#include "core/profile/DataModule.h"
#include "core/tools/FrameTools.h"
#include "core/tools/Tools.h"
#include "core/tools/ToolsInGame.h"
#include "gear/attributes/FightValueModule.h"
#include "gear/equipment/EquipIcon.h"
#include "gear/equipment/EquipModule.h"
#include "gear/heroes/HerosModule.h"
#include "gear/heroes/PlayerModule.h"
#include "gear/items/GearUI.h"
#include "gear/weapons/WeaponDesc.h"
#include "gear/weapons/WeaponModule.h"
#include "host/armature/Armature.h"
#include "host/codec/Format.h"
#include "host/scene/ComponentFactory.h"
#include "tables/rows/creatures/CreatureData.h"
#include "tables/rows/creatures/HeroData.h"

namespace NuroGame {

namespace {

// A reroll (EQUIPUPDATE) changes what a worn piece gives as much as a level does: the panel beside the
// reroll would otherwise show the attack from before it.
constexpr NoticeID RefreshNotices[] = {
    NoticeID::ON_WEAPONDATA_CHANGED, NoticeID::EQUIPIT,        NoticeID::EQUIPSTAR,   NoticeID::EQUIPLV,
    NoticeID::EQUIPUPDATE,           NoticeID::TALENT_LEVELUP, NoticeID::TALENT_RESET};

// Gives null past the end of the list, so a layout that binds fewer widgets than the code expects
// is never read out of bounds.
template <class T> T *At(const std::vector<host::Ref<T>> &list, size_t i) {
    return i < list.size() ? list[i].Get() : nullptr;
}

void Three(const std::vector<host::Ref<host::Text>> &texts, const std::string &a, const std::string &b,
           const std::string &c) {
    GearUI::Plain(At(texts, 0), a);
    GearUI::Plain(At(texts, 1), b);
    GearUI::Plain(At(texts, 2), c);
}

std::string Whole(float v) {
    return host::FormatNumber(v, "F0");
}

} // namespace

HeroShortDesc *HeroShortDesc::Create(host::Object *node) {
    host::Object *o = node ? FrameTools::CreateTemplate(node, TemplatePath) : nullptr;
    return o ? o->GetComponent<HeroShortDesc>() : nullptr;
}

host::Armature *HeroShortDesc::BuildFigure(int heroID, host::Object *parent, float scale) {
    return ToolsInGame::CreateCreatureFigure(heroID, parent, scale);
}

void HeroShortDesc::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    GearUI::Bind(creature_node, root, props, "creature_node");
    GearUI::Bind(heroname, root, props, "heroname");
    GearUI::Bind(weapondesc, root, props, "weapondesc");
    GearUI::Bind(weaponbg, root, props, "weaponbg");
    GearUI::Bind(weaponbtn, root, props, "weaponbtn");
    GearUI::BindAll(atk_texts, root, props, "atk_texts");
    GearUI::BindAll(hp_texts, root, props, "hp_texts");
    GearUI::BindAll(speed_texts, root, props, "speed_texts");
    GearUI::BindAll(range_texts, root, props, "range_texts");
    GearUI::BindAll(equipicons, root, props, "equipicons");
    GearUI::BindAll(equipbtns, root, props, "equipbtns");
    GearUI::BindAll(equipanims, root, props, "equipanims");
}

void HeroShortDesc::Awake() {
    // The weapon is looked up at the click, not when the button is wired, so the window opens for
    // whatever the hero holds by then. An id of 0 opens nothing.
    GearUI::OnClick(weaponbtn.Get(), [] {
        HerosModule *heros = HerosModule::Instance();
        int weapon = heros ? heros->GetHeroWeaponID(heros->GetCurrentHero()) : 0;
        if (weapon > 0)
            NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_BAG_ITEM, weapon, false});
    });
    // Button i belongs to worn slot i, and buttons beyond the slot count stay unwired. The index
    // is captured by value because the loop variable is gone by the time of a click.
    for (size_t i = 0; i < equipbtns.size() && i < static_cast<size_t>(EquipModule::SlotCount); ++i) {
        GearUI::OnClick(equipbtns[i].Get(), [i] {
            DataModule *data = DataModule::Instance();
            int id = data ? data->GetEquipSlot(static_cast<int>(i)) : 0;
            if (id > 0)
                NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_EQUIPDETAILS_FRAME, id});
        });
    }
    UpdateUI();
}

void HeroShortDesc::Start() {
    HerosModule *heros = HerosModule::Instance();
    if (heros)
        BuildFigure(heros->GetCurrentHero(), creature_node.Get(), 120);
    GetTransform().SetLocalScale({1, 1, 1});
    // Each animation is held at the beginning of "start" until OnEquipAnim plays it, so nothing
    // runs when the panel first shows.
    for (const host::Ref<host::Armature> &anim : equipanims)
        if (host::Armature *a = anim.Get())
            a->GotoAndStop("start", 0);
}

// Registration here and removal in OnDisable walk the same list, so a notice added to
// RefreshNotices is handled by both. EQUIPANIM stands apart because it plays an animation instead
// of refilling the panel.
void HeroShortDesc::OnEnable() {
    for (NoticeID id : RefreshNotices)
        NoticeUI::RegisterNotice(id, NoticeCall::Of<&HeroShortDesc::OnRefresh>(this));
    NoticeUI::RegisterNotice(NoticeID::EQUIPANIM, NoticeCall::Of<&HeroShortDesc::OnEquipAnim>(this));
}

void HeroShortDesc::OnDisable() {
    for (NoticeID id : RefreshNotices)
        NoticeUI::UnRegisterNotice(id, NoticeCall::Of<&HeroShortDesc::OnRefresh>(this));
    NoticeUI::UnRegisterNotice(NoticeID::EQUIPANIM, NoticeCall::Of<&HeroShortDesc::OnEquipAnim>(this));
}

void HeroShortDesc::OnRefresh(NoticeID, Args *) {
    UpdateUI();
}

// The notice's first argument is the id of a piece. The first icon showing that id decides which
// animation plays, since icons and animations are paired by index, and the search ends there even
// when that icon has no animation.
void HeroShortDesc::OnEquipAnim(NoticeID, Args *args) {
    int id = ArgsTool::Get<int>(args, 0, 0);
    for (size_t i = 0; i < equipicons.size(); ++i) {
        EquipIcon *icon = equipicons[i].Get();
        if (!icon || icon->CurID() != id)
            continue;
        if (host::Armature *anim = At(equipanims, i))
            anim->Play("start", 1);
        return;
    }
}

void HeroShortDesc::UpdateUI() {
    HerosModule *heros = HerosModule::Instance();
    FightValueModule *values = FightValueModule::Instance();
    EquipModule *equips = EquipModule::Instance();
    if (!heros)
        return;
    int hero = heros->GetCurrentHero();
    std::shared_ptr<const HeroData> heroRow = HeroData::GetData(hero);
    PlayerModule *player = PlayerModule::Instance();

    BaseInfo info;
    info.creatureID = hero;
    info.physicsIndex = heroRow ? heroRow->PhysiqueIndex.Value() : 0;
    info.level = heros->GetHeroLv(hero);
    info.practicelv = player ? player->Practice() : 1;
    info.weaponID = heros->GetHeroWeaponID(hero);
    // Without the equipment module the slots stay 0, so the calculation and the icons below still
    // get a full set of entries.
    std::array<int, EquipModule::SlotCount> slots{};
    if (equips)
        slots = equips->GetCurrentSlots();
    info.equipslots = std::vector<int>(slots.begin(), slots.end());
    info.ishero = true;

    // Reads one attribute from one source for the hero described in info; without the fight value
    // module each share is 0 and the panel still fills.
    auto value = [&](FType kind, FFrom from) { return values ? values->Calculate(info, kind, from, 0) : 0.0f; };

    // HasWeapon comes before GetWeapon because the result is dereferenced for its quality. A
    // quality of 3 picks the picture "Images/ui/bag/itembg3".
    if (WeaponModule *weapons = WeaponModule::Instance(); weapons && weapons->HasWeapon(info.weaponID)) {
        if (WeaponDesc *desc = weapondesc.Get())
            desc->ShowWeapon(info.weaponID);
        GearUI::Sprite(weaponbg.Get(),
                       "Images/ui/bag/itembg" + std::to_string(weapons->GetWeapon(info.weaponID)->quality));
    }

    float heroAtk = value(FType::ATK, FFrom::Hero) + value(FType::ATK, FFrom::Talent);
    // Practice trains the weapon: the fight adds it to the attack, so the weapon's share shows it too.
    float weaponAtk = value(FType::ATK, FFrom::Weapon) + value(FType::ATK, FFrom::Practice);
    float gearAtk = value(FType::ATK, FFrom::Equip) + value(FType::ATK, FFrom::Suit);
    float strong = value(FType::ATK_STRONG_SP, FFrom::Equip) + value(FType::ATK_STRONG_SP, FFrom::Suit);
    // The percentage bonus applies to the whole attack, not to the gear alone, and its gain is
    // counted with the gear. With hero 100, weapon 50, gear 20 and strong 0.1 this is 20 + 0.1 *
    // 170 = 37, so the texts read 100, +50 and +37, together 187.
    float atkExtra = gearAtk + strong * (gearAtk + heroAtk + weaponAtk);
    Three(atk_texts, Whole(heroAtk), "+" + Whole(weaponAtk), "+" + Whole(atkExtra));

    float heroHp = value(FType::HP, FFrom::Hero) + value(FType::HP, FFrom::Talent);
    float weaponHp = value(FType::HP, FFrom::Weapon);
    float gearHp = value(FType::HP, FFrom::Equip) + value(FType::HP, FFrom::Suit);
    // Built like the attack, but the percentage is taken from all sources at once, so a share
    // given by something other than gear also lands in this third number.
    float hpExtra = gearHp + value(FType::HP_P, FFrom::All) * (gearHp + heroHp + weaponHp);
    Three(hp_texts, Whole(heroHp), "+" + Whole(weaponHp), "+" + Whole(hpExtra));

    // Speed and range are not split by source: the total goes in the middle text and the outer two
    // are emptied.
    Three(speed_texts, "", host::FormatNumber(value(FType::FSPEED, FFrom::All), "F1") + "/s", "");
    Three(range_texts, "", Whole(value(FType::Range, FFrom::All)), "");

    if (std::shared_ptr<const CreatureData> row = CreatureData::GetData(hero))
        GearUI::Key(heroname.Get(), row->Name);
    // Stops at the shorter of the two lists. The slot number goes along with the id, so an empty
    // slot is set too instead of keeping its earlier piece.
    for (size_t i = 0; i < equipicons.size() && i < slots.size(); ++i)
        if (EquipIcon *icon = equipicons[i].Get())
            icon->SetIcon(slots[i], static_cast<int>(i), false);
}

NURO_COMPONENT(HeroShortDesc);

} // namespace NuroGame
