/*
 * Passes gear's reports on to the analytics and client log modules. Each method looks its module
 * up again through Running, so nothing is cached across a change of registry, and a report with no
 * module to take it is dropped, not queued.
 */
#include "gear/heroes/GearReports.h"

#include "base/registry/RootModule.h"
#include "online/sdk/AnalyticsModule.h"
#include "online/startup/ServerLogModule.h"

namespace NuroGame {

namespace {

// Null without a root or when the module is not registered. HasModule comes first, so GetModule is
// asked only for a module that is there.
template <class M> M *Running() {
    RootModule *root = RootModule::Instance();
    return root && root->HasModule<M>() ? root->GetModule<M>() : nullptr;
}

} // namespace

void GearReports::Event(const std::string &name) {
    if (AnalyticsModule *analytics = Running<AnalyticsModule>())
        analytics->Event(name);
}

void GearReports::Event(const std::string &name, int value) {
    if (AnalyticsModule *analytics = Running<AnalyticsModule>())
        analytics->Event(name, value);
}

void GearReports::UserLevel(int level) {
    if (AnalyticsModule *analytics = Running<AnalyticsModule>())
        analytics->UserLevel(level);
}

void GearReports::Record(const std::vector<int> &record) {
    if (ServerLogModule *log = Running<ServerLogModule>())
        log->PushRecord(record);
}

void GearReports::CountRecord(const std::string &countKey, const std::vector<int> &record) {
    if (ServerLogModule *log = Running<ServerLogModule>())
        log->PushRecord(countKey, record);
}

} // namespace NuroGame
