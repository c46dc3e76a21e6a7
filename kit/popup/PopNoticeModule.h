#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "base/registry/BaseModule.h"
#include "host/scene/Component.h"
#include "kit/popup/Pop.h"

#include <deque>

namespace NuroGame {

// Pages that must not open at once (the arrival pages of the home city) wait here and go out one at a time:
// each PopNext sends the next, and a queued window sends PopNext as it is destroyed (PopNoticeCloseNext).
class PopNoticeModule : public host::Component, public BaseModule {
public:
    static PopNoticeModule *Instance();
    void Init() override {}

    // Queues the notice; nothing is sent yet.
    void AddFrameNotice(Pop pop);
    // Starts a run: the first queued notice goes out now.
    void StartShowFrames();

    void OnPopNext(NoticeID id, Args *args);
    bool Listening() const { return listening; }
    size_t Count() const { return framenotices.size(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    std::deque<Pop> framenotices;
    bool listening = false;
};

} // namespace NuroGame
