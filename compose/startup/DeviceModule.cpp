#include "compose/startup/DeviceModule.h"

#include "base/registry/RootModule.h"
#include "online/startup/ServerLogModule.h"

namespace NuroGame {

DeviceModule *DeviceModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<DeviceModule>() : nullptr;
}

void DeviceModule::OnApplicationPause(bool paused) {
    ServerLogModule *log = ServerLogModule::Instance();
    if (log)
        log->PushRecord(std::vector<int>{9, 9, paused ? 1 : 0});
    // The resume's clock synchronisation is the clock's own: TimeModule answers the same host event, and a
    // second request here would only measure the offset twice.
    if (paused && log)
        log->UpdateData();
}

void DeviceModule::OnApplicationFocus(bool focused) {
    ServerLogModule *log = ServerLogModule::Instance();
    if (!log)
        return;
    log->PushRecord(std::vector<int>{9, 10, focused ? 1 : 0});
    if (!focused)
        log->UpdateData();
}

void DeviceModule::OnApplicationQuit() {
    if (ServerLogModule *log = ServerLogModule::Instance()) {
        log->PushRecord(std::vector<int>{9, 11});
        log->UpdateData();
    }
}

} // namespace NuroGame
