/*
 * Finds the module through the registry and ends waits by id. One entry goes per call, so an id
 * added twice must be stopped twice.
 */
#include "online/server/NetworkErrorModule.h"

#include "base/registry/RootModule.h"

#include <algorithm>

namespace NuroGame {

NetworkErrorModule *NetworkErrorModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<NetworkErrorModule>() : nullptr;
}

void NetworkErrorModule::StopWaiting(int id) {
    auto it = std::find(connectlist.begin(), connectlist.end(), id);
    if (it != connectlist.end())
        connectlist.erase(it);
}

} // namespace NuroGame
