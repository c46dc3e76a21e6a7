/*
 * Shows the main chest as counting down, waiting to be opened or opened. UpdateLevel builds the
 * armature for the level, UpdateUI sets the action range, animation and label visibility, and
 * Refresh creates the label and writes its text. UpdateUI and Refresh call each other, and
 * oldtiming keeps that from going round endlessly. The notices change the module or the flags
 * first and then redraw through UpdateUI.
 */
#include "modes/objects/NPC_MainBox.h"

#include "base/bus/NoticeUI.h"
#include "core/profile/DataModule.h"
#include "core/tools/FrameTools.h"
#include "core/tools/ToolsInGame.h"
#include "gear/economy/MainBoxModule.h"
#include "host/armature/Armature.h"
#include "host/physics/Collider2D.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "modes/objects/NPC_Gold_HeadUI.h"
#include "tables/rows/economy/MainBoxData.h"

namespace NuroGame {

namespace {

bool ChestWaiting() {
    DataModule *data = DataModule::Instance();
    // Without a DataModule no chest is waiting, so the countdown is shown.
    return data && data->MainBox() > 0;
}

} // namespace

void NPC_MainBox::LoadWithKey(const std::string &k, host::TmxMap *roomMap) {
    NPC_New::LoadWithKey(k, roomMap);
    MainBoxModule *box = MainBoxModule::Instance();
    level = box ? box->GetLevel() : 1;
    UpdateLevel();
    UpdateUI();
}

void NPC_MainBox::UpdateLevel() {
    // The old armature goes at once, before the new one is made, so the two never stand in the
    // scene together.
    if (host::Armature *old = Armature())
        host::Object::DestroyImmediate(old->GetObject());
    armature_component = nullptr;
    // The label hangs in a slot of the old armature and goes with it; the next Refresh makes a new
    // one.
    headui = nullptr;
    auto row = MainBoxData::GetData(level);
    if (!row)
        return;
    // No frame-event listener: the chest's circles keep the template's sizes whatever the art says.
    armature_component =
        ToolsInGame::CreateArmatureComponent(row->ArmatureFile + "_Data", row->Armatrue, GetObject(), false);
}

void NPC_MainBox::UpdateUI() {
    MainBoxModule *box = MainBoxModule::Instance();
    // The module's level wins: with level 1 stored and 2 in the module, the armature is rebuilt
    // from row 2. That also clears headui, so the label block below is skipped this time.
    if (box && box->GetLevel() != level) {
        level = box->GetLevel();
        UpdateLevel();
    }
    const bool waiting = ChestWaiting();
    const bool opened = box && box->IsOpend();
    if (host::Collider2D *c = active.Get())
        c->SetEnabled(waiting && !opened);
    // Opened outranks the hero's presence, so standing beside an opened chest does not bring back
    // "start".
    PlayAnimation(opened ? "after" : is_active ? "start" : "normal");
    if (NPC_Gold_HeadUI *label = headui.Get()) {
        label->GetObject()->SetActive(!opened);
        Refresh();
    }
}

void NPC_MainBox::Refresh() {
    if (!headui) {
        if (host::Armature *a = Armature()) {
            if (host::Object *slot = a->GetSlotDisplay("slot0")) {
                host::Object *made = FrameTools::CreateTemplate(slot, LabelTemplate);
                if (NPC_Gold_HeadUI *label = made ? made->GetComponentInChildren<NPC_Gold_HeadUI>(true) : nullptr) {
                    headui = label;
                    // The label template also has an amount line, which is hidden here; only the
                    // message line is written below.
                    label->HideGold();
                }
            }
        }
    }
    const bool counting = !ChestWaiting();
    if (counting != oldtiming) {
        // Must be stored before UpdateUI, which may call Refresh again. When a chest arrives,
        // counting goes from true to false; the nested call then finds both values equal and stops
        // there.
        oldtiming = counting;
        UpdateUI();
    }
    // Read afresh, because the UpdateUI above may have rebuilt the armature and cleared headui.
    if (NPC_Gold_HeadUI *label = headui.Get()) {
        MainBoxModule *box = MainBoxModule::Instance();
        label->SetString(counting ? (box ? box->NextTime() : std::string("0:00")) : std::string("get_weapon_box"));
    }
}

void NPC_MainBox::ActiveUI() {
    // Set before UpdateUI, which picks "start" or "normal" by it.
    is_active = true;
    UpdateUI();
    NoticeUI::Broadcast(NoticeID::NPC_IN, Args{active_frameID, 0});
}

void NPC_MainBox::InActiveUI() {
    is_active = false;
    UpdateUI();
    NoticeUI::Broadcast(NoticeID::NPC_OUT, Args{active_frameID, 0});
}

void NPC_MainBox::HandleOpen(NoticeID, Args *) {
    MainBoxModule *box = MainBoxModule::Instance();
    // Nothing happens without a module, without a waiting chest or when it is already open, so a
    // repeated notice does not open it twice.
    if (!box || !ChestWaiting() || box->IsOpend())
        return;
    box->OpenBox();
    // Follows OpenBox so that the redraw reads the module's new state.
    UpdateUI();
}

void NPC_MainBox::HandleLevelUp(NoticeID, Args *) {
    UpdateLevel();
    UpdateUI();
}

void NPC_MainBox::OnEnable() {
    NoticeUI::RegisterNotice(NoticeID::MAINBOX_OPEN, NoticeCall::Of<&NPC_MainBox::HandleOpen>(this));
    NoticeUI::RegisterNotice(NoticeID::MAINBOX_LEVELUP, NoticeCall::Of<&NPC_MainBox::HandleLevelUp>(this));
}

void NPC_MainBox::OnDisable() {
    NoticeUI::UnRegisterNotice(NoticeID::MAINBOX_OPEN, NoticeCall::Of<&NPC_MainBox::HandleOpen>(this));
    NoticeUI::UnRegisterNotice(NoticeID::MAINBOX_LEVELUP, NoticeCall::Of<&NPC_MainBox::HandleLevelUp>(this));
}

NURO_COMPONENT(NPC_MainBox);

} // namespace NuroGame
