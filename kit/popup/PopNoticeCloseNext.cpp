/*
 * Passes the turn on by broadcasting PopNext when its object is destroyed.
 */
#include "kit/popup/PopNoticeCloseNext.h"

#include "base/bus/NoticeUI.h"
#include "host/scene/ComponentFactory.h"

namespace NuroGame {

void PopNoticeCloseNext::OnDestroy() {
    NoticeUI::Broadcast(NoticeID::PopNext);
}

NURO_COMPONENT(PopNoticeCloseNext);

} // namespace NuroGame
