/*
 * Returns a pooled spawn mark by one of two paths: the armature's Complete event, heard through a
 * listener added in Awake, or a timed routine when there is no armature or "start" does not play.
 * The listener stays on between uses and is removed in OnDestroy.
 */
#include "combat/enemies/BirthHex.h"

#include "core/resources/templatePoolModule.h"
#include "host/armature/Armature.h"
#include "host/armature/ArmatureEvent.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"

namespace NuroGame {

void BirthHex::Awake() {
    armature = host::Ref<host::Armature>(GetObject()->GetComponentInChildren<host::Armature>(true));
    if (host::Armature *a = armature.Get())
        listener_ = a->AddListener(host::ArmatureEvent::Complete, [this](const host::ArmatureEvent &) { Recycle(); });
}

void BirthHex::OnDestroy() {
    // A listener_ of 0 means that none was added.
    if (host::Armature *a = armature.Get(); a && listener_)
        a->RemoveListener(listener_);
    listener_ = 0;
}

void BirthHex::Play() {
    host::Armature *a = armature.Get();
    // The Complete listener recycles a playing mark, so the timer must not start as well or the
    // mark would go back twice.
    if (a && a->Play("start", 1))
        return;
    // A still mark (the sprite alone) stays until its enemy has entered.
    StartRoutine(RecycleAfter(StillSeconds));
}

host::Routine BirthHex::RecycleAfter(float seconds) {
    co_await host::WaitSeconds{seconds};
    Recycle();
}

void BirthHex::Recycle() {
    if (templatePoolModule *pool = templatePoolModule::Instance())
        pool->Recycle(TemplatePath, GetObject());
}

NURO_COMPONENT(BirthHex);

} // namespace NuroGame
