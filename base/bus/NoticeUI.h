#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeCall.h"
#include "base/bus/NoticeID.h"

#include <unordered_map>
#include <vector>

namespace NuroGame {

// The program-wide event bus. Broadcast calls the id's handlers at once, newest first; it outlives the
// module registry. Main thread only.
class NoticeUI {
public:
    // Appends the handler to the id's list unless an equal one is there.
    static void RegisterNotice(NoticeID id, const NoticeCall &call);
    // Removes the first equal entry; the id's entry goes when its list empties. Absent: nothing happens.
    static void UnRegisterNotice(NoticeID id, const NoticeCall &call);
    // Turns the value holders in args into plain values (in the caller's array), then calls the handlers
    // from the last registered to the first. A handler that throws is logged and skipped.
    static void Broadcast(NoticeID id, Args *args = nullptr);
    static void Broadcast(NoticeID id, Args &&args) { Broadcast(id, &args); }

    static size_t HandlerCount(NoticeID id);
    static bool HasEntry(NoticeID id) { return g_calldict.count(id) != 0; }

    // Holder elements (Xint, Xfloat, Xbool, by value or shared) become boxed int, float and bool.
    static void UnwrapHolders(Args &args);

private:
    static std::unordered_map<NoticeID, std::vector<NoticeCall>> g_calldict;
};

} // namespace NuroGame
