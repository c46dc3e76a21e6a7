/*
 * Switches its object on and off by two notice ids taken from a table row. Init registers one
 * handler for both ids and applies the row's first visibility; HandleEvent then tells them apart
 * by id. The id fields are also what Unregister works from, so they must not change while
 * registered_ is true.
 */
#include "modes/objects/MapNode.h"

#include "base/bus/NoticeUI.h"
#include "host/loop/Time.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "tables/rows/npc/NPCData.h"

namespace NuroGame {

void MapNode::Init(const std::string &key) {
    // Must come before the ids are overwritten, or a second Init with another key could no longer
    // remove the old registrations. It also means a key without a row leaves the node listening to
    // nothing.
    Unregister();
    auto row = NPCData::GetData(key);
    if (!row)
        return;
    showEventID = row->ShowEvent;
    hideEventID = row->HideEvent;
    // A routine would stop with the hidden object, so the delay is a time mark the handler checks.
    readyAt_ = host::Time::UnscaledTime() + ListenDelay;
    auto call = NoticeCall::Of<&MapNode::HandleEvent>(this);
    if (showEventID != 0)
        NoticeUI::RegisterNotice(static_cast<NoticeID>(showEventID), call);
    if (hideEventID != 0)
        NoticeUI::RegisterNotice(static_cast<NoticeID>(hideEventID), call);
    registered_ = showEventID != 0 || hideEventID != 0;
    GetObject()->SetActive(static_cast<bool>(row->InitShow));
}

bool MapNode::Listening() const {
    // The small slack absorbs rounding: with Init at 10.0 the mark is 10.1, and a clock that reads
    // a hair under 10.1 still counts as ready.
    return registered_ && host::Time::UnscaledTime() >= readyAt_ - 1e-9;
}

void MapNode::HandleEvent(NoticeID id, Args *) {
    if (!Listening())
        return;
    const int n = static_cast<int>(id);
    // If a row gives the same id for both, showing wins.
    if (n == showEventID)
        GetObject()->SetActive(true);
    else if (n == hideEventID)
        GetObject()->SetActive(false);
}

void MapNode::Unregister() {
    // OnDestroy and the destructor both end here; the flag turns the second call into a no-op.
    if (!registered_)
        return;
    auto call = NoticeCall::Of<&MapNode::HandleEvent>(this);
    if (showEventID != 0)
        NoticeUI::UnRegisterNotice(static_cast<NoticeID>(showEventID), call);
    if (hideEventID != 0 && hideEventID != showEventID)
        NoticeUI::UnRegisterNotice(static_cast<NoticeID>(hideEventID), call);
    registered_ = false;
}

void MapNode::OnDestroy() {
    Unregister();
}

MapNode::~MapNode() {
    Unregister();
}

NURO_COMPONENT(MapNode);

} // namespace NuroGame
