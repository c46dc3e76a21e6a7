/*
 * Routes reward grants and version queries through replaceable hooks held in one process-wide
 * instance, with a built-in fallback for an empty hook.
 */
#include "online/live/LiveEnvironment.h"

#include "gear/items/ItemModule.h"
#include "online/account/AccountEnvironment.h"

namespace NuroGame {

LiveEnvironment &LiveEnvironment::Current() {
    static LiveEnvironment env;
    return env;
}

void LiveEnvironment::Reset() {
    // Assigning an empty value clears all the hooks at once, so the fallbacks apply again.
    Current() = {};
}

void LiveEnvironment::Grant(const ItemObjList &list, CostReason reason) const {
    if (heroGrant)
        heroGrant(list, reason);
    else
        ItemModule::GetDropItems(list, reason);
}

std::string LiveEnvironment::AppVersion() const {
    if (appVersion)
        return appVersion();
    return AccountEnvironment::AppVersion();
}

} // namespace NuroGame
