/*
 * Holds optional callbacks for granting items and reporting events in one shared instance, and
 * links the item code to the PP module. Grant falls back to the item module when no callback is
 * set, while the event calls then do nothing.
 */
#include "modes/economy/EconomyEnvironment.h"

#include "gear/items/ItemEnvironment.h"
#include "gear/items/ItemModule.h"
#include "host/scene/World.h"
#include "modes/economy/PPModule.h"

namespace NuroGame {

EconomyEnvironment &EconomyEnvironment::Current() {
    static EconomyEnvironment environment;
    return environment;
}

void EconomyEnvironment::Reset() {
    // Assigns over the shared instance, so references from Current stay valid and see the cleared
    // state. The hook that ConnectEnvironments puts into ItemEnvironment is not touched.
    Current() = EconomyEnvironment{};
}

void EconomyEnvironment::Grant(const ItemObjList &list, CostReason reason) const {
    if (heroGrant)
        heroGrant(list, reason);
    else
        ItemModule::GetDropItems(list, reason);
}

void EconomyEnvironment::Event(const std::string &key, int value) const {
    if (analyticsEvent)
        analyticsEvent(key, value);
}

void EconomyEnvironment::EventWithData(const std::string &key, int value) const {
    if (analyticsEventWithData)
        analyticsEventWithData(key, value);
}

void EconomyEnvironment::ConnectEnvironments() {
    ItemEnvironment::Current().addPP = [](int amount) {
        // Without a world there is no registry to hold the module; the grant has nothing to add to.
        if (!host::World::Current())
            return;
        if (PPModule *pp = PPModule::Instance())
            pp->AddOnePP(amount, true);
    };
}

} // namespace NuroGame
