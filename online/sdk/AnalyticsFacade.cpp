#include "online/sdk/AnalyticsFacade.h"

#include "core/registry/DebugTool.h"

#include <exception>
#include <map>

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

struct Sinks {
    std::map<int, AnalyticsFacade::Sink> byId;
    int next = 1;
};

Sinks &AllSinks() {
    static Sinks sinks;
    return sinks;
}

// A long session reports thousands of changes; the record is for inspection, not an archive.
constexpr size_t kMaxRecorded = 4096;

// Reporting does not look at the outcome, so a failing sink or SDK stays in here.
void Guarded(const std::function<void(const AnalyticsFacade::Call &)> &fn, const AnalyticsFacade::Call &call) {
    try {
        fn(call);
    } catch (const std::exception &e) {
        DebugTool::LogError(std::string("AnalyticsFacade: ") + e.what());
    }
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

void AnalyticsFacade::SetForwarder(std::function<void(const Call &)> forwarder) {
    Forwarder() = std::move(forwarder);
}

int AnalyticsFacade::AddSink(Sink sink) {
    int id = AllSinks().next++;
    AllSinks().byId[id] = std::move(sink);
    return id;
}

void AnalyticsFacade::RemoveSink(int id) {
    AllSinks().byId.erase(id);
}

void AnalyticsFacade::Send(Call call) {
    auto &calls = Recorded();
    if (calls.size() >= kMaxRecorded)
        calls.erase(calls.begin(), calls.begin() + kMaxRecorded / 2);
    calls.push_back(call);
    auto sinks = AllSinks().byId;
    for (auto &entry : sinks)
        if (entry.second)
            Guarded(entry.second, call);
    if (auto forwarder = Forwarder())
        Guarded(forwarder, call);
}

} // namespace NuroGame
