/*
 * Shows a chest of the given quality with its rewards and leaves on a tap. Load finds the widgets,
 * InitWithObjects fills and starts them from the arguments, and OnClose decides whether a tap ends
 * the opening animation or the window.
 */
#include "ui/windows/BoxLogic.h"

#include "base/bus/NoticeUI.h"
#include "core/items/ItemObj.h"
#include "gear/items/ItemList.h"
#include "host/armature/Armature.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "kit/frame/FrameParts.h"
#include "ui/windows/NewBoxLogic.h"

namespace NuroGame {

void BoxLogic::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    bg = host::Ref<host::Armature>(FrameParts::Find<host::Armature>(root, props, "bg"));
    effect = host::Ref<host::Armature>(FrameParts::Find<host::Armature>(root, props, "effect"));
    box = host::Ref<host::Image>(FrameParts::Find<host::Image>(root, props, "box"));
    weaponslayout = host::Ref<ItemList>(FrameParts::Find<ItemList>(root, props, "weaponslayout"));
    close = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "close"));
}

void BoxLogic::InitWithObjects(int id, Args *args) {
    frameID = id;
    const int quality = ArgsTool::Get<int>(args, 1, 0);
    // Quality picks both the picture and the animation: 3 gives box_bottom_3 and start_3.
    if (host::Image *image = box.Get()) {
        image->SetSprite("Images/ui/all/box_bottom_" + std::to_string(quality));
        // Has to follow SetSprite, as the size is taken from the sprite just set.
        image->SetNativeSize();
    }
    if (host::Armature *a = effect.Get())
        a->Play("start_" + std::to_string(quality));
    // The list is filled only if a third argument exists and holds exactly an ItemObjList; for
    // another type any_cast gives null and the list is left alone.
    if (ItemList *list = weaponslayout.Get()) {
        // The list is merged and sorted in place, as the list widget does with what it is given.
        if (args && args->size() > 2)
            if (auto *items = std::any_cast<ItemObjList>(&(*args)[2]))
                list->InitShow(*items, 0);
    }
    if (host::Armature *a = bg.Get())
        a->Play("start");
    if (host::Button *b = close.Get())
        b->AddListener([this] { OnClose(); });
}

void BoxLogic::OnClose() {
    // If the effect is unset, hidden or finished, the first tap already closes the window.
    if (host::Armature *a = effect.Get(); a && a->GetObject()->ActiveInHierarchy() && a->IsPlaying()) {
        // The first tap only puts the opening away.
        a->GetObject()->SetActive(false);
        return;
    }
    NewBoxLogic::TryFightTutorial();
    NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID});
}

NURO_COMPONENT(BoxLogic);

} // namespace NuroGame
