#include "online/sdk/AnalyticsFacade.h"

#include "base/registry/DebugTool.h"
#include "base/registry/RootModule.h"
#include "host/scene/World.h"
#include "online/sdk/AnalyticsModule.h"

#include <exception>

namespace NuroGame {
namespace {

std::vector<AnalyticsFacade::Call> &Recorded() {
    static std::vector<AnalyticsFacade::Call> calls;
    return calls;
}

// A long session reports thousands of changes; the record is for inspection, not an archive.
constexpr size_t kMaxRecorded = 4096;

// The analytics module only when it runs: a report must not create it, and after a logout nothing reaches
// the SDK until the module is back.
bool AnalyticsRuns() {
    RootModule *root = host::World::Current() ? RootModule::Instance() : nullptr;
    return root && root->HasModule<AnalyticsModule>();
}

} // namespace

void AnalyticsFacade::OnReward(int value, const std::string &reason) {
    Send({"OnReward", reason, "", 0, value});
}

void AnalyticsFacade::OnPurchase(const std::string &reason, int count, int value) {
    Send({"OnPurchase", reason, "", count, value});
}

void AnalyticsFacade::Value(const std::string &key, const std::string &reason, int delta) {
    Send({"Value", key, reason, 0, delta});
}

void AnalyticsFacade::OnEvent(const std::string &key, const nlohmann::json &params) {
    Send({"OnEvent", key, "", 0, 0, params.is_object() ? params : nlohmann::json::object()});
}

const std::vector<AnalyticsFacade::Call> &AnalyticsFacade::Calls() {
    return Recorded();
}

void AnalyticsFacade::Clear() {
    Recorded().clear();
}

void AnalyticsFacade::Send(Call call) {
    auto &calls = Recorded();
    if (calls.size() >= kMaxRecorded)
        calls.erase(calls.begin(), calls.begin() + kMaxRecorded / 2);
    calls.push_back(call);
    if (!AnalyticsRuns())
        return;
    // Reporting does not look at the outcome, so a failing SDK stays in here.
    try {
        AnalyticsModule::ToSdk(call);
    } catch (const std::exception &e) {
        DebugTool::LogError(std::string("AnalyticsFacade: ") + e.what());
    }
}

} // namespace NuroGame
