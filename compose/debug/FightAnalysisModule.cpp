/*
 * Keeps named values per room and broadcasts UPDATE_ANALYSIS after each visible change. A timer is
 * a start and an end call with the same room and name.
 */
#include "compose/debug/FightAnalysisModule.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/RootModule.h"
#include "host/loop/Time.h"

namespace NuroGame {

FightAnalysisModule *FightAnalysisModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<FightAnalysisModule>() : nullptr;
}

FightAnalysisModule::RoomRecord &FightAnalysisModule::GetRecord(int room) {
    return analysis[room];
}

void FightAnalysisModule::Record(int room, const std::string &name, float value) {
    GetRecord(room)[name] = value;
    NoticeUI::Broadcast(NoticeID::UPDATE_ANALYSIS);
}

void FightAnalysisModule::RecordAdd(int room, const std::string &name, float amount) {
    // A new name starts at 0, so the first add stores the amount itself.
    GetRecord(room)[name] += amount;
    NoticeUI::Broadcast(NoticeID::UPDATE_ANALYSIS);
}

void FightAnalysisModule::RecordTimeStart(int room, const std::string &name) {
    // No broadcast, since the stamp is never displayed.
    GetRecord(room)["_" + name] = static_cast<float>(host::Time::RealtimeSinceStartup());
}

void FightAnalysisModule::RecordTimeEnd(int room, const std::string &name) {
    RoomRecord &record = GetRecord(room);
    auto it = record.find("_" + name);
    // The stamp is copied before record[name] may insert, which can invalidate the iterator. Start
    // 12.5 and end 20 record 7.5.
    const float start = it == record.end() ? 0.0f : it->second;
    record[name] = static_cast<float>(host::Time::RealtimeSinceStartup()) - start;
    NoticeUI::Broadcast(NoticeID::UPDATE_ANALYSIS);
}

} // namespace NuroGame
