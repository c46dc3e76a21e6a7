#include "base/bus/NoticeUI.h"

#include "base/registry/DebugTool.h"
#include "base/values/Xbool.h"
#include "base/values/Xfloat.h"
#include "base/values/Xint.h"

#include <algorithm>
#include <exception>

namespace NuroGame {

std::unordered_map<NoticeID, std::vector<NoticeCall>> NoticeUI::g_calldict;

void NoticeUI::RegisterNotice(NoticeID id, const NoticeCall &call) {
    auto &list = g_calldict[id];
    if (std::find(list.begin(), list.end(), call) == list.end())
        list.push_back(call);
}

void NoticeUI::UnRegisterNotice(NoticeID id, const NoticeCall &call) {
    auto it = g_calldict.find(id);
    if (it == g_calldict.end())
        return;
    auto &list = it->second;
    auto pos = std::find(list.begin(), list.end(), call);
    if (pos == list.end())
        return;
    list.erase(pos);
    if (list.empty())
        g_calldict.erase(it);
}

size_t NoticeUI::HandlerCount(NoticeID id) {
    auto it = g_calldict.find(id);
    return it == g_calldict.end() ? 0 : it->second.size();
}

namespace {
template <class Holder, class Plain> bool Unwrap(std::any &a) {
    if (auto *h = std::any_cast<Holder>(&a)) {
        Plain v = h->Value();
        a = v;
        return true;
    }
    if (auto *p = std::any_cast<std::shared_ptr<Holder>>(&a)) {
        if (!*p)
            return false; // an empty pointer is an absent element: left alone
        Plain v = (*p)->Value();
        a = v;
        return true;
    }
    return false;
}
} // namespace

void NoticeUI::UnwrapHolders(Args &args) {
    for (std::any &a : args) {
        if (!a.has_value())
            continue;
        Unwrap<Xint, int>(a) || Unwrap<Xfloat, float>(a) || Unwrap<Xbool, bool>(a);
    }
}

void NoticeUI::Broadcast(NoticeID id, Args *args) {
    if (args)
        UnwrapHolders(*args);
    // Walked by position from the end without a copy: a handler registered now lands above the current
    // position and waits for the next broadcast; one that removes itself does not disturb the walk. The list
    // is looked up again at every step, since removing the last handler drops it from the table.
    auto it = g_calldict.find(id);
    if (it == g_calldict.end())
        return;
    for (long i = static_cast<long>(it->second.size()) - 1; i >= 0; --i) {
        it = g_calldict.find(id);
        if (it == g_calldict.end())
            break;
        // Several removals during one call can leave this position past the end: those positions are
        // skipped, so no survivor runs twice.
        if (static_cast<size_t>(i) >= it->second.size())
            continue;
        NoticeCall call = it->second[static_cast<size_t>(i)]; // the list may grow and move while it runs
        try {
            call(id, args);
        } catch (const std::exception &e) {
            DebugTool::LogError(std::string(e.what()) + DebugTool::StackTrace());
        } catch (...) {
            DebugTool::LogError("unknown exception" + DebugTool::StackTrace());
        }
    }
}

} // namespace NuroGame
