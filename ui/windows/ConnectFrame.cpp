/*
 * Finds the close button and makes a tap on it broadcast FRAME_CLOSE with this window's id.
 */
#include "ui/windows/ConnectFrame.h"

#include "base/bus/NoticeUI.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Button.h"
#include "kit/frame/FrameParts.h"

namespace NuroGame {

void ConnectFrame::Load(const nlohmann::json &props) {
    close = host::Ref<host::Button>(FrameParts::Find<host::Button>(GetObject(), props, "close"));
}

void ConnectFrame::InitWithObjects(int frameID, Args *) {
    // The listener copies the id and so needs nothing from this object.
    if (host::Button *button = close.Get())
        button->AddListener([frameID] { NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID}); });
}

NURO_COMPONENT(ConnectFrame);

} // namespace NuroGame
