/*
 * Pushes one fixed server log record from each of the two hooks that PassageConfirmLogic calls,
 * and leaves the window's behaviour to that base class.
 */
#include "modes/roguelike/NextFloorLogic.h"

#include "host/scene/ComponentFactory.h"
#include "online/startup/ServerLogModule.h"

namespace NuroGame {

void NextFloorLogic::OnShown() {
    ServerLogModule::Instance()->PushRecord(std::vector<int>{6, 7});
}

void NextFloorLogic::OnGoneOn() {
    ServerLogModule::Instance()->PushRecord(std::vector<int>{6, 8});
}

NURO_COMPONENT(NextFloorLogic);

} // namespace NuroGame
