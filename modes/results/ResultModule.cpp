/*
 * Runs a queue of result windows and keeps the reward lists that belong to them in local storage.
 * StartShowFrames sets listening and broadcasts ResultFrameNext; Handler answers each such notice
 * by taking the front entry, dropping its saved list and broadcasting ADD_FRAME, until an empty
 * queue leads to LogicModule::EnterNext. Window and list are matched by tag alone, so a list has
 * to be added before its window's turn, or Delete finds nothing to drop.
 */
#include "modes/results/ResultModule.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "base/registry/RootModule.h"
#include "combat/creature/HeroGrant.h"
#include "core/storage/StorageModule.h"
#include "modes/logic/LogicModule.h"

#include <exception>

namespace NuroGame {
namespace {

using StoredMap = tsl::ordered_map<int, host::nrbf::List<ItemObj>>;

} // namespace

ResultModule *ResultModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<ResultModule>() : nullptr;
}

void ResultModule::Init() {
    togetitems.clear();
    framenotices.clear();
    try {
        if (StorageModule::HasStruct(StorageKey::TogetItemDict)) {
            for (const auto &[tag, items] : StorageModule::LoadStruct<StoredMap>(StorageKey::TogetItemDict))
                togetitems[tag] = FromStoredItems(items);
        }
    } catch (const std::exception &e) {
        // Unreadable rewards are not paid; the stored text stays until the next change of the pending lists.
        DebugTool::LogError(std::string("ResultModule: ") + e.what());
        // Lists converted before the exception are thrown away too, so a half-read save gives no
        // list rather than some of them.
        togetitems.clear();
    }
}

void ResultModule::OnEnable() {
    NoticeUI::RegisterNotice(NoticeID::ResultFrameNext, NoticeCall::Of<&ResultModule::Handler>(this));
}

void ResultModule::OnDisable() {
    NoticeUI::UnRegisterNotice(NoticeID::ResultFrameNext, NoticeCall::Of<&ResultModule::Handler>(this));
}

void ResultModule::Save() {
    if (togetitems.empty()) {
        StorageModule::RemoveStorage(StorageKey::TogetItemDict);
        return;
    }
    StoredMap stored;
    for (const auto &[tag, list] : togetitems)
        stored[tag] = ToStoredItems(list);
    StorageModule::SaveStruct(StorageKey::TogetItemDict, stored);
}

void ResultModule::AddFrameNotice(int tag, Args args) {
    framenotices.emplace_back(tag, std::move(args));
}

void ResultModule::AddTagItemlist(int tag, const ItemObjList &list) {
    togetitems[tag] = list;
    Save();
}

void ResultModule::StartShowFrames() {
    // Handler drops notices while this is false, so it has to be set before the broadcast that
    // opens the first window.
    listening = true;
    NoticeUI::Broadcast(NoticeID::ResultFrameNext);
}

void ResultModule::Delete(int tag) {
    // A window queued without rewards has no list here, and then nothing is written to storage.
    if (togetitems.erase(tag) == 0)
        return;
    Save();
}

void ResultModule::Handler(NoticeID, Args *) {
    if (!listening)
        return;
    if (framenotices.empty()) {
        listening = false;
        LogicModule::Instance()->EnterNext(ProcessType::Normal, 0);
        return;
    }
    // The entry is moved out first because pop_front destroys it. With two windows queued, the
    // first two notices open them and the third finds the queue empty.
    auto [tag, args] = std::move(framenotices.front());
    framenotices.pop_front();
    // The list leaves the save as its window appears: from here on only the window pays it.
    Delete(tag);
    NoticeUI::Broadcast(NoticeID::ADD_FRAME, &args);
}

void ResultModule::RepaireReward() {
    listening = false;
    // Granting may reach code that changes the pending lists; walk a copy.
    tsl::ordered_map<int, ItemObjList> pending = togetitems;
    for (const auto &[tag, list] : pending)
        HeroGrant::Grant(list, CostReason::Dr);
    togetitems.clear();
    StorageModule::RemoveStorage(StorageKey::TogetItemDict);
}

} // namespace NuroGame
