/*
 * Looks the gold stage's entry counter up in the root module; null without a root.
 */
#include "modes/daily/StageMoneyModule.h"

#include "base/registry/RootModule.h"

namespace NuroGame {

StageMoneyModule *StageMoneyModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<StageMoneyModule>() : nullptr;
}

} // namespace NuroGame
