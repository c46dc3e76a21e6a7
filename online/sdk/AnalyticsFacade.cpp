#include "online/sdk/AnalyticsFacade.h"

#include "core/registry/DebugTool.h"

#include <exception>

namespace NuroGame {
namespace {

std::vector<AnalyticsFacade::Call> &Recorded() {
    static std::vector<AnalyticsFacade::Call> calls;
    return calls;
}

std::function<void(const AnalyticsFacade::Call &)> &Forwarder() {
    static std::function<void(const AnalyticsFacade::Call &)> forwarder;
    return forwarder;
}

// A long session reports thousands of changes; the record is for inspection, not an archive.
constexpr size_t kMaxRecorded = 4096;

} // namespace

void AnalyticsFacade::OnReward(int value, const std::string &reason) {
    Record({"OnReward", reason, "", 0, value});
}

void AnalyticsFacade::OnPurchase(const std::string &reason, int count, int value) {
    Record({"OnPurchase", reason, "", count, value});
}

void AnalyticsFacade::Value(const std::string &key, const std::string &reason, int delta) {
    Record({"Value", key, reason, 0, delta});
}

const std::vector<AnalyticsFacade::Call> &AnalyticsFacade::Calls() {
    return Recorded();
}

void AnalyticsFacade::Clear() {
    Recorded().clear();
}

void AnalyticsFacade::SetForwarder(std::function<void(const Call &)> forwarder) {
    Forwarder() = std::move(forwarder);
}

void AnalyticsFacade::Record(Call call) {
    auto &calls = Recorded();
    if (calls.size() >= kMaxRecorded)
        calls.erase(calls.begin(), calls.begin() + kMaxRecorded / 2);
    calls.push_back(call);
    if (!Forwarder())
        return;
    // The profile does not look at the outcome of a report, so a failing SDK stays in here.
    try {
        Forwarder()(call);
    } catch (const std::exception &e) {
        DebugTool::LogError(std::string("AnalyticsFacade: ") + e.what());
    }
}

} // namespace NuroGame
