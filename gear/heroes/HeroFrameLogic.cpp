/*
 * Fills and drives the detail window of one hero, whose id arrives as argument 1 and is kept in
 * creatureID_. InitWithObjects sets what stays fixed while the window is open (figure, names,
 * weapon, skill buttons, talents) and wires the taps; Refresh redraws what ownership and level can
 * change, once at the end of the setup and again on each UPDATE_HEROS. The info panel is shared:
 * it shows either the hero's own text or that of the selected skill, and PressSkill and ShowHero
 * switch between them.
 */
#include "gear/heroes/HeroFrameLogic.h"

#include "base/bus/NoticeUI.h"
#include "core/locale/LocalModule.h"
#include "core/tools/Tools.h"
#include "gear/heroes/HeroCostType.h"
#include "gear/heroes/HeroShortDesc.h"
#include "gear/heroes/HerosModule.h"
#include "gear/heroes/PlayerModule.h"
#include "gear/heroes/SkillButton.h"
#include "gear/items/GearUI.h"
#include "gear/skills/SkillModule.h"
#include "gear/talents/RankTopnTalent.h"
#include "gear/talents/TalentModule.h"
#include "gear/weapons/WeaponDesc.h"
#include "host/codec/Format.h"
#include "host/scene/ComponentFactory.h"
#include "host/tween/Tween.h"
#include "host/widgets/ScrollRect.h"
#include "online/account/TolvekAccountModule.h"
#include "tables/rows/creatures/CreatureData.h"
#include "tables/rows/creatures/HeroData.h"
#include "tables/rows/economy/StoreData.h"
#include "tables/rows/fire/SkillData.h"

namespace NuroGame {

namespace {

// An index past the end gives null, the same as a reference that is gone, so callers need one
// check for both.
template <class T> T *At(const std::vector<host::Ref<T>> &list, size_t i) {
    return i < list.size() ? list[i].Get() : nullptr;
}

std::string Whole(float v) {
    return host::FormatNumber(v, "F0");
}

// The price of a store row as the channel names it once its prices are known, else the table's.
std::string StorePrice(int row) {
    std::shared_ptr<const StoreData> data = StoreData::GetData(row);
    if (!data)
        return "";
    TolvekAccountModule *account = TolvekAccountModule::Instance();
    // The account's prices are keyed by the store row's ItemID, not by the row number. Until they
    // are loaded, or when the item is not among them, a table Cost of 6 shows as "¥6".
    if (account && account->GoodsInfoInited) {
        auto it = account->GoodsInfoData.find(data->ItemID);
        if (it != account->GoodsInfoData.end())
            return it->second;
    }
    return "¥" + std::to_string(data->Cost.Value());
}

} // namespace

void HeroFrameLogic::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    GearUI::Bind(creature_node, root, props, "creature_node");
    GearUI::Bind(herotype, root, props, "herotype");
    GearUI::Bind(heroname, root, props, "heroname");
    GearUI::Bind(infotitle, root, props, "infotitle");
    GearUI::Bind(infotext, root, props, "infotext");
    GearUI::Bind(picture, root, props, "picture");
    GearUI::Bind(weapondesc, root, props, "weapondesc");
    GearUI::BindAll(skills, root, props, "skills");
    GearUI::BindAll(attribs_simple, root, props, "attribs_simple");
    GearUI::BindAll(attribs_complex, root, props, "attribs_complex");
    GearUI::Bind(simpleview, root, props, "simpleview");
    GearUI::Bind(complexview, root, props, "complexview");
    GearUI::Bind(scrollbar, root, props, "scrollbar");
    GearUI::Bind(unlockbtn, root, props, "unlockbtn");
    GearUI::Bind(usebtn, root, props, "usebtn");
    GearUI::Bind(closebtn, root, props, "closebtn");
    GearUI::Bind(switchbtn, root, props, "switchbtn");
    GearUI::Bind(herobtn, root, props, "herobtn");
    GearUI::Bind(weaponinfobtn, root, props, "weaponinfobtn");
    GearUI::Bind(talentbtn, root, props, "talentbtn");
    GearUI::Bind(talent, root, props, "talent");
    GearUI::Bind(costtext, root, props, "costtext");
    GearUI::Bind(notetext, root, props, "notetext");
}

void HeroFrameLogic::OnEnable() {
    NoticeUI::RegisterNotice(NoticeID::UPDATE_HEROS, NoticeCall::Of<&HeroFrameLogic::OnUpdateHeros>(this));
}

void HeroFrameLogic::OnDisable() {
    NoticeUI::UnRegisterNotice(NoticeID::UPDATE_HEROS, NoticeCall::Of<&HeroFrameLogic::OnUpdateHeros>(this));
}

void HeroFrameLogic::OnUpdateHeros(NoticeID, Args *) {
    // The subscription starts in OnEnable, so a notice can arrive before InitWithObjects has set
    // the hero id; such a notice is ignored.
    if (inited_)
        Refresh();
}

void HeroFrameLogic::InitWithObjects(int frameID, Args *args) {
    frameID_ = frameID;
    creatureID_ = ArgsTool::Get<int>(args, 1, 0);
    HerosModule *heros = HerosModule::Instance();
    std::shared_ptr<const CreatureData> row = CreatureData::GetData(creatureID_);

    HeroShortDesc::BuildFigure(creatureID_, creature_node.Get(), 100);
    if (row) {
        GearUI::Key(herotype.Get(), row->Job);
        GearUI::Key(heroname.Get(), row->Name);
        SetInfo(row->Name, row->Info);
        if (picture.Get() && !row->Graphic.empty())
            picture.Get()->SetSprite(row->Graphic);
    }
    if (WeaponDesc *desc = weapondesc.Get(); desc && heros)
        desc->ShowWeapon(heros->GetHeroWeaponID(creatureID_));

    // The buttons are set up only when the template binds exactly three; with another number they
    // are left untouched.
    if (skills.size() == 3 && row) {
        int lv = heros ? heros->GetHeroLv(creatureID_) : 1;
        for (size_t i = 0; i < 3; ++i) {
            // The skill and level arrays may be shorter than three. A missing skill reads as 0 and
            // a missing level as 0, which any hero level from 0 up meets.
            int skill = i < row->SkillArray.size() ? row->SkillArray[i].Value() : 0;
            int need = i < row->SkillLvArray.size() ? row->SkillLvArray[i].Value() : 0;
            if (SkillButton *b = skills[i].Get()) {
                // At hero level 4 with unlock levels 1, 3 and 6, the first two buttons are
                // unlocked and the third is locked.
                b->Init(skill, lv >= need);
                // The handler captures the index, not the button, and PressSkill looks the button
                // up again on each tap.
                GearUI::OnClick(b->button.Get(), [this, i] { PressSkill(i); });
            }
        }
    }

    if (RankTopnTalent *panel = talent.Get()) {
        // The panel takes bare levels without ids, so their order, as GetTalentByHeroID yields it,
        // is what links a level to its talent.
        std::vector<int> levels;
        if (TalentModule *talents = TalentModule::Instance())
            for (const auto &[id, lv] : talents->GetTalentByHeroID(creatureID_))
                levels.push_back(lv);
        panel->Init(creatureID_, levels);
    }

    GearUI::OnClick(unlockbtn.Get(), [this] { Unlock(); });
    GearUI::OnClick(usebtn.Get(), [this] { Use(); });
    GearUI::OnClick(closebtn.Get(), [frameID] { NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID}); });
    // The switch is wired only when both views exist, since with one alone there is nothing to
    // change to.
    if (simpleview.Get() && complexview.Get())
        GearUI::OnClick(switchbtn.Get(), [this] { ToggleView(); });
    GearUI::OnClick(herobtn.Get(), [this] { ShowHero(); });
    GearUI::OnClick(weaponinfobtn.Get(), [this] { ShowWeapon(); });
    GearUI::OnClick(talentbtn.Get(), [this] { ScrollToTalents(); });
    // Set once the fields are filled, so UPDATE_HEROS may redraw from now on; the first drawing is
    // the direct call below.
    inited_ = true;
    Refresh();
}

void HeroFrameLogic::SetInfo(const std::string &title, const std::string &text) {
    GearUI::Key(infotitle.Get(), title);
    GearUI::Key(infotext.Get(), text);
}

void HeroFrameLogic::Refresh() {
    HerosModule *heros = HerosModule::Instance();
    if (!heros)
        return;
    host::Button *unlock = unlockbtn.Get();
    // Three states: the current hero shows neither button, an owned one shows "use", and any other
    // shows "unlock" with its price or a note. The current hero is tested first because it would
    // otherwise pass as merely owned and offer "use" again.
    if (heros->GetCurrentHero() == creatureID_) {
        GearUI::Show(unlock, false);
        GearUI::Show(usebtn, false);
    } else if (heros->HasHero(creatureID_)) {
        GearUI::Show(unlock, false);
        GearUI::Show(usebtn, true);
    } else {
        GearUI::Show(unlock, true);
        GearUI::Show(usebtn, false);
        std::shared_ptr<const HeroData> row = HeroData::GetData(creatureID_);
        int value = row ? row->Value.Value() : 0;
        std::string cost, note;
        bool usable = false;
        // A missing row reads as type 0 and lands in the default case: the button stays visible
        // but unusable, with both texts blank.
        switch (static_cast<HeroCostType>(row ? row->CostType.Value() : 0)) {
        case HeroCostType::Gold:
            usable = true;
            cost = "c" + std::to_string(value);
            break;
        case HeroCostType::Diamond:
            usable = true;
            cost = "d" + std::to_string(value);
            break;
        case HeroCostType::AD:
            usable = true;
            // Row cannot be null here, as a null row never selects this case. The price is
            // BanAdValue; Value is not used for this type.
            cost = "d" + std::to_string(row->BanAdValue.Value());
            break;
        case HeroCostType::Checkin:
            note = host::Format(LocalModule::Local("sign{0}day"), value);
            break;
        case HeroCostType::BuyinStore:
            note = LocalModule::Local("buy_in_store");
            break;
        case HeroCostType::BuyImmediately:
            usable = true;
            // For this type Value is the number of a store row, not an amount, so the price text
            // is looked up and goes into the note while the cost stays blank.
            note = StorePrice(value);
            break;
        case HeroCostType::NextVersion:
            note = LocalModule::Local("coming_soon");
            break;
        default:
            break;
        }
        // The types that cannot be bought here still show the button, disabled, with the note
        // telling how the hero is obtained.
        GearUI::SetUsable(unlock, usable);
        GearUI::Plain(costtext.Get(), cost);
        GearUI::Plain(notetext.Get(), note);
    }

    // The stat summary is drawn only when both lists are bound; a list that is merely short skips
    // its missing entries through At.
    if (attribs_simple.empty() || attribs_complex.empty())
        return;
    HeroFightDataUI d = heros->GetHeroFightDataUI(creatureID_);
    int lv = heros->GetHeroLv(creatureID_);
    std::shared_ptr<const CreatureData> creature = CreatureData::GetData(creatureID_);
    PlayerModule *player = PlayerModule::Instance();
    GearUI::Plain(At(attribs_simple, 0), "Lv." + std::to_string(lv));
    GearUI::Key(At(attribs_simple, 1), creature ? creature->LikeWeapon : std::string());
    // The simple view shows totals and the complex view the same figures in parts: 100 and 20 hit
    // points read "120" here and "100+20" there. Each part is formatted on its own, so with
    // fractions the parts shown need not add up to the total.
    GearUI::Plain(At(attribs_simple, 2), Whole(d.CreatureHp + d.WeaponHp));
    GearUI::Plain(At(attribs_simple, 3), Whole(d.CreatureAtk + d.WeaponAtk + d.PracticeAtk));
    GearUI::Plain(At(attribs_simple, 4), host::FormatNumber(d.AtkSpeed, "F1") + "/s");
    GearUI::Plain(At(attribs_simple, 5), Whole(d.MoveSpeed));
    // Without a player module the practice level reads 1.
    GearUI::Plain(At(attribs_simple, 6), std::to_string(player ? player->Practice() : 1));
    GearUI::Plain(At(attribs_complex, 0), Whole(d.CreatureHp) + "+" + Whole(d.WeaponHp));
    GearUI::Plain(At(attribs_complex, 1), Whole(d.CreatureAtk) + "+" + Whole(d.WeaponAtk) + "+" + Whole(d.PracticeAtk));
}

void HeroFrameLogic::Unlock() {
    if (HerosModule *heros = HerosModule::Instance())
        heros->BuyHero(creatureID_);
}

void HeroFrameLogic::Use() {
    HerosModule *heros = HerosModule::Instance();
    if (!heros)
        return;
    // The choice is stored before any notice goes out, so whoever answers CHANGE_HERO or
    // UPDATE_HEROS by asking for the current hero gets the new one.
    heros->SetSaveCurrentHero(creatureID_);
    heros->UsedHero(creatureID_);
    NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID_});
    NoticeUI::Broadcast(NoticeID::CHANGE_HERO);
    NoticeUI::Broadcast(NoticeID::UPDATE_HEROS);
}

void HeroFrameLogic::ToggleView() {
    host::Object *simple = simpleview.Get();
    host::Object *complex = complexview.Get();
    if (!simple || !complex)
        return;
    // Both views are set from the simple one's state, so exactly one is active afterwards even if
    // they started out alike: with both on, the simple one goes off.
    bool toComplex = simple->ActiveSelf();
    complex->SetActive(toComplex);
    simple->SetActive(!toComplex);
}

void HeroFrameLogic::ShowHero() {
    // Clears every selection, so that no skill button stays marked while the panel shows the
    // hero's text.
    for (const host::Ref<SkillButton> &b : skills)
        if (SkillButton *s = b.Get())
            s->SetSelect(false);
    if (std::shared_ptr<const CreatureData> row = CreatureData::GetData(creatureID_))
        SetInfo(row->Name, row->Info);
}

void HeroFrameLogic::ShowWeapon() {
    HerosModule *heros = HerosModule::Instance();
    int weapon = heros ? heros->GetHeroWeaponID(creatureID_) : 0;
    // Weapon id 0, also used when there is no hero module, opens nothing.
    if (weapon > 0)
        NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_BAG_ITEM, weapon, false});
}

void HeroFrameLogic::ScrollToTalents() {
    host::ScrollRect *bar = scrollbar.Get();
    if (!bar)
        return;
    // The tween below is tied to this same object, so a second tap first ends the running scroll;
    // otherwise two tweens would write the bar's position in turn.
    host::Tween::Kill(GetObject());
    // The tween can outlast the window, so its callback goes through a Ref and does nothing once
    // the window is gone.
    host::Ref<HeroFrameLogic> self(this);
    host::Tween::Value(
        bar->VerticalNormalizedPosition(), 0.0f, 0.5f,
        [self](float v) {
            if (HeroFrameLogic *w = self.Get())
                w->OnValueUpdate(v);
        },
        GetObject())
        .SetEase(host::Ease::InOutCubic);
}

void HeroFrameLogic::OnValueUpdate(float value) {
    if (host::ScrollRect *bar = scrollbar.Get())
        bar->SetVerticalNormalizedPosition(value);
}

void HeroFrameLogic::PressSkill(size_t index) {
    SkillButton *pressed = At(skills, index);
    if (!pressed)
        return;
    // Read before the loop, which changes the selection. Tapping the selected button gives false
    // and clears all; tapping button 2 while button 1 is selected marks 2 and clears 1.
    bool on = !pressed->Select();
    for (size_t i = 0; i < skills.size(); ++i)
        if (SkillButton *s = skills[i].Get())
            s->SetSelect(i == index && on);
    SkillModule *skillModule = SkillModule::Instance();
    // Looked up only for a button that has just been selected and carries a skill. In the other
    // cases, and when the skill has no data, the panel falls back to the hero's name and info.
    std::shared_ptr<const SkillData> skill =
        on && skillModule && pressed->skillID > 0 ? skillModule->GetSkill(pressed->skillID) : nullptr;
    if (skill) {
        SetInfo(skill->Name, skill->Description);
    } else if (std::shared_ptr<const CreatureData> row = CreatureData::GetData(creatureID_)) {
        SetInfo(row->Name, row->Info);
    }
}

NURO_COMPONENT(HeroFrameLogic);

} // namespace NuroGame
