/*
 * Looks the tower's entry counter up in the root module; null without a root.
 */
#include "modes/daily/StageTowerModule.h"

#include "base/registry/RootModule.h"

namespace NuroGame {

StageTowerModule *StageTowerModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<StageTowerModule>() : nullptr;
}

} // namespace NuroGame
