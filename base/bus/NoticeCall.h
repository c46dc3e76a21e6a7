#pragma once
#include "base/bus/Args.h"
#include "base/bus/Delegate.h"
#include "base/bus/NoticeID.h"

namespace NuroGame {

// A notice handler: the id and the argument array (possibly absent). Equal when it calls the same method on
// the same target: NoticeCall::Of<&TopBar::OnValue>(this).
using NoticeCall = Delegate<void(NoticeID, Args *)>;

} // namespace NuroGame
