/*
 * Broadcasts ResultFrameNext when the component is destroyed, whatever closed the window.
 */
#include "modes/results/ResultCloseNext.h"

#include "base/bus/NoticeUI.h"
#include "host/scene/ComponentFactory.h"

namespace NuroGame {

void ResultCloseNext::OnDestroy() {
    NoticeUI::Broadcast(NoticeID::ResultFrameNext);
}

NURO_COMPONENT(ResultCloseNext);

} // namespace NuroGame
