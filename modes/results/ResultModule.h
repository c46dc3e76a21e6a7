#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "base/registry/BaseModule.h"
#include "core/items/ItemObj.h"
#include "host/scene/Component.h"

#include <tsl/ordered_map.h>

#include <deque>
#include <utility>

namespace NuroGame {

// The chain of windows that ends a roguelike run: a first-in, first-out queue of ADD_FRAME arrays, opened one
// after another as each window is destroyed (ResultFrameNext), then the way home. The reward lists of the
// windows not shown yet wait in the local save under their window ids, so a game ended mid-chain still pays
// them at the next arrival in the home city; a list leaves the save when its window is shown.
class ResultModule : public host::Component, public BaseModule {
public:
    static ResultModule *Instance();
    // The pending lists from the save (none when absent or unreadable), an empty queue.
    void Init() override;
    void OnEnable() override;
    void OnDisable() override;

    // args is the whole ADD_FRAME array, args[0] the window id.
    void AddFrameNotice(int tag, Args args);
    // A second list under one tag replaces the first; the flows never do it.
    void AddTagItemlist(int tag, const ItemObjList &list);
    // Opens the first window, or goes home at once when nothing is queued.
    void StartShowFrames();
    // Drops the tag's pending list; the saved key goes with the last list.
    void Delete(int tag);
    void Handler(NoticeID id, Args *args);
    // Every arrival in the home city: grants each pending list with reason Dr, in stored order, and empties
    // the save; a chain still running stops listening.
    void RepaireReward();

    const tsl::ordered_map<int, ItemObjList> &Pending() const { return togetitems; }
    size_t Queued() const { return framenotices.size(); }
    bool Listening() const { return listening; }

private:
    void Save();

    tsl::ordered_map<int, ItemObjList> togetitems;
    std::deque<std::pair<int, Args>> framenotices;
    bool listening = false;
};

} // namespace NuroGame
