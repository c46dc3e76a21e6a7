/*
 * Runs the reward reveal as a small state machine around index. InitWithObjects plays the chest
 * opening and collects the equipment; EffectDone, reached when the animation completes, is tapped
 * away or could not play, opens the first page through UpdateUI. Each page is a separate frame
 * opened by notice, while this window keeps the next and skip buttons. OnNext and OnSkip close the
 * current page, move index and let Later open the following one. An index of 0 or more points into
 * equiplist, and -1 stands for the full list, which is the last step.
 */
#include "ui/windows/NewBoxLogic.h"

#include "base/bus/NoticeUI.h"
#include "core/profile/DataModule.h"
#include "core/tools/FrameTools.h"
#include "core/tools/Tools.h"
#include "core/tools/ToolsEnums.h"
#include "gear/items/Item.h"
#include "host/armature/Armature.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"
#include "modes/logic/LogicModule.h"

namespace NuroGame {
namespace {

// Accepts null, so a template without one of the parts needs no check at the call sites.
void Show(host::Component *c, bool shown) {
    if (c)
        c->GetObject()->SetActive(shown);
}

void CloseFrame(int id) {
    NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{id});
}

} // namespace

void NewBoxLogic::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    closeeffect = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "closeeffect"));
    bg = host::Ref<host::Armature>(FrameParts::Find<host::Armature>(root, props, "bg"));
    effect = host::Ref<host::Armature>(FrameParts::Find<host::Armature>(root, props, "effect"));
    box = host::Ref<host::Image>(FrameParts::Find<host::Image>(root, props, "box"));
    next = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "next"));
    skip = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "skip"));
    btntext = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "btntext"));
}

void NewBoxLogic::InitWithObjects(int id, Args *args) {
    frameID = id;
    const int quality = ArgsTool::Get<int>(args, 1, 0);
    itemlist = ArgsTool::Get<ItemObjList>(args, 2);

    if (host::Image *image = box.Get()) {
        // The quality becomes part of the resource names: quality 2 uses the sprite box_bottom_2
        // and the animation start_2.
        image->SetSprite("Images/ui/all/box_bottom_" + std::to_string(quality));
        image->SetNativeSize();
    }
    bool opening = false;
    if (host::Armature *a = effect.Get()) {
        a->AddListener(host::ArmatureEvent::Complete, [this](const host::ArmatureEvent &) { EffectDone(); });
        a->GetObject()->SetActive(true);
        // Play reports whether the animation started; the result decides at the end whether
        // EffectDone must be called directly.
        opening = a->Play("start_" + std::to_string(quality));
    }

    equiplist.clear();
    for (const ItemObjPtr &item : itemlist)
        if (item && item->itemType == Item::Equip)
            equiplist.push_back(item);
    // Without equipment the reveal goes straight to the list page.
    index = equiplist.empty() ? -1 : 0;

    if (host::Armature *a = bg.Get())
        a->Play("start");
    // Both buttons stay hidden until UpdateUI has opened a page, so the steps cannot be advanced
    // while the chest is still opening.
    Show(next.Get(), false);
    Show(skip.Get(), false);
    if (host::Button *b = next.Get())
        b->AddListener([this] { OnNext(); });
    if (host::Button *b = skip.Get())
        b->AddListener([this] { OnSkip(); });
    if (host::Button *b = closeeffect.Get())
        b->AddListener([this] { OnCloseEffect(); });

    // A quality without an opening of its own must not leave the player in front of a closed chest.
    if (!opening)
        EffectDone();
}

// Lets a tap cut the opening short. It acts only while the animation is visible and playing, so a
// tap after the end does not open the first page again.
void NewBoxLogic::OnCloseEffect() {
    host::Armature *a = effect.Get();
    if (!a || !a->GetObject()->ActiveInHierarchy() || !a->IsPlaying())
        return;
    a->Stop();
    a->GetObject()->SetActive(false);
    EffectDone();
}

void NewBoxLogic::EffectDone() {
    Show(closeeffect.Get(), false);
    UpdateUI();
}

void NewBoxLogic::UpdateUI() {
    if (index < 0) {
        // The title depends on the number of equipment pieces: none or one gives get_item, two or
        // more give get_item_total.
        Args page{Tools::FRAME_ID_ITEMLIST_FRAME, std::string(equiplist.size() < 2 ? "get_item" : "get_item_total"),
                  itemlist};
        NoticeUI::Broadcast(NoticeID::ADD_FRAME, &page);
    } else {
        Args page{Tools::FRAME_ID_EQUIP_SINGLE_FRAME, equiplist[static_cast<size_t>(index)]};
        NoticeUI::Broadcast(NoticeID::ADD_FRAME, &page);
    }
    Show(next.Get(), true);
    // Skipping makes sense only with at least two equipment pages, and never on the list page.
    Show(skip.Get(), index >= 0 && equiplist.size() >= 2);
    FrameParts::SetKey(btntext.Get(), IsShowClose() ? "close" : "next");
}

bool NewBoxLogic::IsShowClose() const {
    return index < 0 || OnlyOneEquip();
}

// An index of 0 means equiplist has an entry, so a bundle of size 1 is that piece alone and a list
// page would only repeat it. One piece plus one other item makes size 2, and the list still
// follows.
bool NewBoxLogic::OnlyOneEquip() const {
    return index == 0 && itemlist.size() == 1;
}

// With two pieces, index goes 0, 1, then 2, which is past the end and becomes -1 for the list; the
// next tap closes everything.
void NewBoxLogic::OnNext() {
    // Hidden during the page delay, so a second tap cannot advance index twice; UpdateUI shows
    // them again.
    Show(next.Get(), false);
    Show(skip.Get(), false);
    if (IsShowClose()) {
        TryFightTutorial();
        // The last page is a frame of its own and has to be closed along with this one; which of
        // the two it is depends on whether the list was ever opened.
        CloseFrame(OnlyOneEquip() ? Tools::FRAME_ID_EQUIP_SINGLE_FRAME : Tools::FRAME_ID_ITEMLIST_FRAME);
        CloseFrame(frameID);
        return;
    }
    CloseFrame(Tools::FRAME_ID_EQUIP_SINGLE_FRAME);
    ++index;
    if (static_cast<size_t>(index) >= equiplist.size())
        index = -1;
    Later();
}

void NewBoxLogic::OnSkip() {
    Show(next.Get(), false);
    Show(skip.Get(), false);
    CloseFrame(Tools::FRAME_ID_EQUIP_SINGLE_FRAME);
    index = -1;
    Later();
}

void NewBoxLogic::Later() {
    // Drops any page still waiting, so at most one UpdateUI is pending.
    StopAllRoutines();
    StartRoutine(FrameTools::DelayCallback(PageDelay, [this] { UpdateUI(); }));
}

// Needs the normal process type, a record for the Box tutorial and none yet for Fight; otherwise
// nothing is sent.
void NewBoxLogic::TryFightTutorial() {
    DataModule *data = DataModule::Instance();
    LogicModule *logic = LogicModule::Instance();
    if (!data || !logic || logic->PType() != ProcessType::Normal)
        return;
    if (data->GetTutorialRecord(static_cast<int>(TutorialIDEnum::Box)) &&
        !data->GetTutorialRecord(static_cast<int>(TutorialIDEnum::Fight)))
        NoticeUI::Broadcast(NoticeID::MAINCITY_TUTORIAL_SHOW, Args{static_cast<int>(TutorialIDEnum::Fight)});
}

NURO_COMPONENT(NewBoxLogic);

} // namespace NuroGame
