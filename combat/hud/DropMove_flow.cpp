/*
 * Shows one item icon and then removes its own object. Load binds the icon and its armature; Play
 * draws the item, announces it, activates the object and starts the fade routine. The length of
 * "start" ties the two together: the routine splits it into a wait and a fade, and the caller of
 * Play gets it back.
 */
#include "combat/hud/DropMove_flow.h"

#include "base/bus/NoticeUI.h"
#include "core/items/ItemObj.h"
#include "gear/items/Item.h"
#include "host/armature/Armature.h"
#include "host/loop/Time.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/widgets/Image.h"
#include "kit/frame/FrameParts.h"

#include <algorithm>
#include <memory>

namespace NuroGame {

void DropMove_flow::Load(const nlohmann::json &props) {
    if (auto *a = FrameParts::Find<host::Armature>(GetObject(), props, "armaturecomponent"))
        armaturecomponent = host::Ref<host::Armature>(a);
    if (auto *i = FrameParts::Find<host::Image>(GetObject(), props, "image"))
        image = host::Ref<host::Image>(i);
}

float DropMove_flow::Play(const ItemObj &item) {
    if (host::Image *icon = image.Get())
        Item::IconUI(item, icon, nullptr, 0);
    NoticeUI::Broadcast(NoticeID::BATTLEEVENT_GETITEM, Args{std::make_shared<ItemObj>(item)});
    GetObject()->SetActive(true);
    float duration = 0;
    if (host::Armature *a = armaturecomponent.Get()) {
        a->Play("start", -1);
        duration = a->AnimationDuration("start");
    }
    // Without an armature the duration is 0, so the fade loop is skipped and the object goes
    // without a fade.
    StartRoutine(FadeAndRemove(duration));
    return duration;
}

host::Routine DropMove_flow::FadeAndRemove(float duration) {
    // With a "start" of 1.2 seconds the icon is left alone for 0.6, then fades over 0.6: at
    // elapsed 0.15 its alpha is 0.75.
    const float half = duration / 2;
    co_await host::WaitSeconds{half};
    // Faded frame by frame on game time, so a pause holds the icon where it is.
    float elapsed = 0;
    while (elapsed < half) {
        co_await host::NextFrame{};
        elapsed += host::Time::DeltaTime();
        if (host::Image *icon = image.Get())
            icon->color.a = half > 0 ? std::max(0.0f, 1 - elapsed / half) : 0;
    }
    if (host::Image *icon = image.Get())
        icon->color.a = 0;
    GetObject()->SetParent(nullptr);
    host::Object::Destroy(GetObject());
}

NURO_COMPONENT(DropMove_flow);

} // namespace NuroGame
