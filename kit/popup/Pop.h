#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"

namespace NuroGame {

// One deferred notice of the pop-up queue: sent as it was given when its turn comes.
class Pop {
public:
    Pop() = default;
    Pop(NoticeID noticeID, Args objects) : noticeID(noticeID), objects(std::move(objects)) {}

    NoticeID noticeID = NoticeID::NONE;
    Args objects;
};

} // namespace NuroGame
