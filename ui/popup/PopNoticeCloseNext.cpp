/*
 * Broadcasts PopNext when the component is destroyed, whatever led to its destruction.
 */
#include "ui/popup/PopNoticeCloseNext.h"

#include "core/bus/NoticeUI.h"
#include "host/scene/ComponentFactory.h"

namespace NuroGame {

void PopNoticeCloseNext::OnDestroy() {
    NoticeUI::Broadcast(NoticeID::PopNext);
}

NURO_COMPONENT(PopNoticeCloseNext);

} // namespace NuroGame
