/*
 * Releases queued notices first in, first out, one for each PopNext while a run is on.
 */
#include "kit/popup/PopNoticeModule.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/RootModule.h"

namespace NuroGame {

PopNoticeModule *PopNoticeModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<PopNoticeModule>() : nullptr;
}

void PopNoticeModule::AddFrameNotice(Pop pop) {
    framenotices.push_back(std::move(pop));
}

void PopNoticeModule::StartShowFrames() {
    // Must precede the broadcast, since OnPopNext ignores PopNext while this is false.
    listening = true;
    NoticeUI::Broadcast(NoticeID::PopNext);
}

void PopNoticeModule::OnPopNext(NoticeID, Args *) {
    if (!listening)
        return;
    if (framenotices.empty()) {
        // Notices added after this wait for another StartShowFrames.
        listening = false;
        return;
    }
    // Taken off the queue before sending, so a nested PopNext finds the following notice, not this
    // one again.
    Pop next = std::move(framenotices.front());
    framenotices.pop_front();
    // Sent from here: the window it opens exists when this handler returns.
    NoticeUI::Broadcast(next.noticeID, &next.objects);
}

void PopNoticeModule::OnEnable() {
    NoticeUI::RegisterNotice(NoticeID::PopNext, NoticeCall::Of<&PopNoticeModule::OnPopNext>(this));
}

void PopNoticeModule::OnDisable() {
    NoticeUI::UnRegisterNotice(NoticeID::PopNext, NoticeCall::Of<&PopNoticeModule::OnPopNext>(this));
}

} // namespace NuroGame
