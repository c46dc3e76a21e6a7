/*
 * Looks the experience stage's entry counter up in the root module; null without a root.
 */
#include "modes/daily/StageExpModule.h"

#include "base/registry/RootModule.h"

namespace NuroGame {

StageExpModule *StageExpModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<StageExpModule>() : nullptr;
}

} // namespace NuroGame
