/*
 * Offers two item lists and grants the one whose button is pressed. InitWithObjects takes both
 * lists from the arguments and wires each button to Take, which locks, grants, syncs the profile
 * and closes the window in that order.
 */
#include "modes/results/TipsWeaponConversionFrame.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "combat/creature/HeroGrant.h"
#include "core/cost/CostReason.h"
#include "gear/heroes/PlayerModule.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/widgets/Button.h"
#include "kit/frame/FrameParts.h"
#include "kit/widgets/ButtonFastLock.h"

namespace NuroGame {

void TipsWeaponConversionFrame::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    weaponpracticebtn = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "weaponpracticebtn"));
    goldbtn = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "goldbtn"));
    buttonFastLock = host::Ref<ButtonFastLock>(FrameParts::Find<ButtonFastLock>(root, props, "buttonFastLock"));
}

void TipsWeaponConversionFrame::InitWithObjects(int id, Args *args) {
    frameID = id;
    practice = ArgsTool::Get<ItemObjList>(args, 1);
    gold = ArgsTool::Get<ItemObjList>(args, 2);
    // A layout without a bound lock gets one here, so Take has its guard either way.
    if (!buttonFastLock.Get())
        buttonFastLock = host::Ref<ButtonFastLock>(GetObject()->AddComponent<ButtonFastLock>());
    if (host::Button *b = weaponpracticebtn.Get())
        b->AddListener([this] { Take(practice); });
    if (host::Button *b = goldbtn.Get())
        b->AddListener([this] { Take(gold); });
}

void TipsWeaponConversionFrame::Take(const ItemObjList &list) {
    ButtonFastLock *lock = buttonFastLock.Get();
    // Both buttons share one lock, so a tap on gold while practice is being taken is refused too,
    // and the player cannot collect both lists.
    if (lock && lock->IsLock()) {
        DebugTool::LogError("Lock");
        return;
    }
    // The lock is set before the grant so that a later tap finds it already closed.
    if (lock)
        lock->SetIsLock(true);
    HeroGrant::Grant(list, CostReason::Dr);
    // The run has ended and its last save point is behind it: practice taken here goes to the profile now,
    // or it would wait for a save that never comes.
    if (PlayerModule *player = PlayerModule::Instance())
        player->SyncPracticeAndExp();
    NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID});
}

NURO_COMPONENT(TipsWeaponConversionFrame);

} // namespace NuroGame
