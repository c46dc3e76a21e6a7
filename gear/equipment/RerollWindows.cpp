/*
 * Runs two windows around one piece of equipment: the first has it chosen and its random
 * attributes rerolled, the second plays an effect over the outcome. In RandAttrLogic, selection
 * drives the display: a choose button zeroes it and asks for the picker, SELECT_EQUIP sets it, and
 * Refresh redraws the window from it and the equipment module. Reroll only passes the request on;
 * a redraw follows when EQUIPUPDATE arrives. RandFinishLogic takes its piece from the window
 * arguments, and its ways of ending the effect all meet in StopEffect.
 */
#include "gear/equipment/RerollWindows.h"

#include "base/bus/NoticeUI.h"
#include "core/audio/AudioModule.h"
#include "core/locale/LocalModule.h"
#include "core/profile/DataModule.h"
#include "core/tools/FrameTools.h"
#include "core/tools/Tools.h"
#include "gear/equipment/EquipDetail.h"
#include "gear/equipment/EquipIcon.h"
#include "gear/equipment/EquipModule.h"
#include "gear/heroes/HeroShortDesc.h"
#include "gear/items/GearUI.h"
#include "host/armature/Armature.h"
#include "host/armature/ArmatureEvent.h"
#include "host/codec/Format.h"
#include "host/scene/ComponentFactory.h"
#include "tables/rows/buffs/A_AttributeData.h"
#include "tables/rows/equipment/A_EquipData.h"

#include <algorithm>

namespace NuroGame {

// ---- reroll window

void RandAttrLogic::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    GearUI::Bind(heronode, root, props, "heronode");
    GearUI::Bind(close, root, props, "close");
    GearUI::BindAll(choosebtns, root, props, "choosebtns");
    GearUI::Bind(rerollbtn, root, props, "rerollbtn");
    GearUI::Bind(choosepage, root, props, "choosepage");
    GearUI::Bind(rerollpage, root, props, "rerollpage");
    GearUI::Bind(dicetext, root, props, "dicetext");
    GearUI::Bind(icon, root, props, "icon");
    GearUI::Bind(name, root, props, "name");
    GearUI::BindAll(randtexts, root, props, "randtexts");
    GearUI::Bind(poolcontent, root, props, "poolcontent");
    GearUI::Bind(pooltemplate, root, props, "pooltemplate");
}

// Paired with OnDisable, which must name the same two handlers, so that the window listens only
// while it is enabled.
void RandAttrLogic::OnEnable() {
    NoticeUI::RegisterNotice(NoticeID::SELECT_EQUIP, NoticeCall::Of<&RandAttrLogic::OnSelectEquip>(this));
    NoticeUI::RegisterNotice(NoticeID::EQUIPUPDATE, NoticeCall::Of<&RandAttrLogic::OnEquipUpdate>(this));
}

void RandAttrLogic::OnDisable() {
    NoticeUI::UnRegisterNotice(NoticeID::SELECT_EQUIP, NoticeCall::Of<&RandAttrLogic::OnSelectEquip>(this));
    NoticeUI::UnRegisterNotice(NoticeID::EQUIPUPDATE, NoticeCall::Of<&RandAttrLogic::OnEquipUpdate>(this));
}

void RandAttrLogic::InitWithObjects(int frameID, Args *) {
    HeroShortDesc::Create(heronode.Get());
    GearUI::OnClick(close.Get(), [frameID] { NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID}); });
    for (const host::Ref<host::Button> &b : choosebtns)
        GearUI::OnClick(b.Get(), [this] {
            // Dropping the selection before the picker is requested puts the choose page back, so
            // leaving the picker without a choice does not bring up the earlier piece.
            selection = 0;
            Refresh();
            NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_EQUIP_SELECT_FRAME});
        });
    GearUI::OnClick(rerollbtn.Get(), [this] { Reroll(); });
    Refresh();
}

// The piece id is argument 0; a notice without it reads as 0 and brings back the choose page.
void RandAttrLogic::OnSelectEquip(NoticeID, Args *args) {
    selection = ArgsTool::Get<int>(args, 0, 0);
    Refresh();
}

void RandAttrLogic::OnEquipUpdate(NoticeID, Args *) {
    Refresh();
}

void RandAttrLogic::Reroll() {
    if (selection <= 0)
        return;
    if (EquipModule *equips = EquipModule::Instance())
        equips->RandAttrWithDice(selection);
}

// Rebuilds the display from the current state, so it can run after any change. The page switch and
// the dice count come before the early return because they are needed with no piece chosen too.
void RandAttrLogic::Refresh() {
    GearUI::Show(choosepage, selection <= 0);
    GearUI::Show(rerollpage, selection > 0);
    DataModule *data = DataModule::Instance();
    GearUI::Plain(dicetext.Get(), std::to_string(data ? data->Dice() : 0));
    EquipModule *equips = EquipModule::Instance();
    if (selection <= 0 || !equips)
        return;
    if (EquipIcon *i = icon.Get())
        i->SetIcon(selection, 0, false);
    if (std::shared_ptr<const A_EquipData> row = A_EquipData::GetData(selection))
        GearUI::Key(name.Get(), row->Name);
    std::vector<int> current = equips->GetCurrentRandAttr(selection);
    auto desc = [](int attr) {
        std::shared_ptr<const A_AttributeData> row = A_AttributeData::GetData(attr);
        return row && !row->RandAttrDesc.empty() ? LocalModule::Local(row->RandAttrDesc) : std::string();
    };
    // Walks the text slots, not the attributes: with 3 slots and 2 attributes the third slot is
    // hidden, and a fourth attribute would get no line.
    for (size_t i = 0; i < randtexts.size(); ++i) {
        GearUI::Show(randtexts[i], i < current.size());
        if (i < current.size())
            GearUI::Plain(randtexts[i].Get(), desc(current[i]));
    }

    // The pool's lines, the ones the piece holds now in the held colour (each at its first place in the pool).
    GearUI::ClearCells(poolcontent.Get(), pooltemplate.Get() ? pooltemplate.Get()->GetObject() : nullptr);
    // The cells behind these refs have just been cleared, so the list is emptied with them and
    // refilled below in pool order.
    lines_.clear();
    host::Text *line = pooltemplate.Get();
    GearUI::Show(line, false);
    if (!line)
        return;
    std::vector<int> pool = equips->GetCurrentStarRandScoreAttr(selection);
    // Holds positions rather than attribute ids, so an attribute repeated in the pool is marked
    // once. With pool {7, 9, 7} and current {9, 7}, the positions are 1 and 0, and the 7 at index
    // 2 keeps the other colour.
    std::vector<size_t> held;
    for (int attr : current) {
        auto it = std::find(pool.begin(), pool.end(), attr);
        if (it != pool.end())
            held.push_back(static_cast<size_t>(it - pool.begin()));
    }
    for (size_t i = 0; i < pool.size(); ++i) {
        host::Object *copy = GearUI::AddCell(poolcontent.Get(), line->GetObject());
        auto *text = copy ? copy->GetComponent<host::Text>() : nullptr;
        if (!text)
            continue;
        bool holds = std::find(held.begin(), held.end(), i) != held.end();
        int colour = holds ? Tools::ATTR_POSITIVE_COLOR : Tools::ATTR_NAGATIVE_COLOR;
        text->SetText(host::Format(FrameTools::TextColorCode(colour), "◇" + desc(pool[i])));
        lines_.emplace_back(text);
    }
}

// ---- result

void RandFinishLogic::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    GearUI::Bind(effect, root, props, "effect");
    GearUI::Bind(catcher, root, props, "catcher");
    GearUI::Bind(detail, root, props, "detail");
    GearUI::Bind(icon, root, props, "icon");
    GearUI::Bind(backbtn, root, props, "backbtn");
    // A missing or non-boolean "success" leaves the default of true.
    if (auto it = props.find("success"); it != props.end() && it->is_boolean())
        success = it->get<bool>();
}

// Turns false once StopEffect has deactivated the effect's object, which is what lets the next tap
// on the back button close the window.
bool RandFinishLogic::EffectPlaying() const {
    host::Armature *a = effect.Get();
    return a && a->GetObject()->ActiveInHierarchy() && a->IsPlaying();
}

// Shared by the effect's own end and by a tap that cuts it short, so the closing sound is heard
// either way.
void RandFinishLogic::StopEffect() {
    if (host::Armature *a = effect.Get()) {
        a->Stop();
        a->GetObject()->SetActive(false);
    }
    GearUI::Show(catcher, false);
    if (AudioModule *audio = AudioModule::Instance())
        audio->Sound_Custom(success ? "make_weapon_success" : "make_weapon_fail");
}

void RandFinishLogic::InitWithObjects(int frameID, Args *args) {
    frameID_ = frameID;
    // Argument 0 is the window id, so the piece is read from index 1.
    int equipID = ArgsTool::Get<int>(args, 1, 0);
    GearUI::Show(catcher, true);
    if (host::Armature *a = effect.Get()) {
        a->GetObject()->SetActive(true);
        // The listener goes through a Ref and tests it instead of using this directly, so it does
        // nothing when the Ref no longer yields the window. It is added before Play so that the
        // end of this run is not missed.
        host::Ref<RandFinishLogic> self(this);
        a->AddListener(host::ArmatureEvent::Complete, [self](const host::ArmatureEvent &) {
            if (RandFinishLogic *w = self.Get())
                w->StopEffect();
        });
        a->Play("start", -1);
    }
    EquipModule *equips = EquipModule::Instance();
    if (equips) {
        if (EquipDetail *d = detail.Get())
            d->SetEquip(equips->GetStruct(equipID), nullptr, false);
        if (EquipIcon *i = icon.Get())
            i->SetIcon(equipID, 0, false);
    }
    GearUI::OnClick(catcher.Get(), [this] {
        if (EffectPlaying())
            StopEffect();
    });
    // While the effect runs, a tap here only ends it; a second tap closes the window.
    GearUI::OnClick(backbtn.Get(), [this, frameID] {
        if (EffectPlaying()) {
            StopEffect();
            return;
        }
        // The close goes out first, and MAKE_OK after it uses nothing from the window.
        NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID});
        NoticeUI::Broadcast(NoticeID::MAKE_OK);
    });
}

NURO_COMPONENT(RandAttrLogic);
NURO_COMPONENT(RandFinishLogic);

} // namespace NuroGame
