/*
 * Offers a way on to another window or back out. Both listeners are set afresh on each opening,
 * and both close this window.
 */
#include "ui/windows/EasterEggTipsLogic1.h"

#include "base/bus/NoticeUI.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Button.h"
#include "kit/frame/FrameParts.h"

using namespace NuroGame;

void EasterEggTipsLogic1::Load(const nlohmann::json &props) {
    okbtn = host::Ref<host::Button>(FrameParts::Find<host::Button>(GetObject(), props, "okbtn"));
    closebtn = host::Ref<host::Button>(FrameParts::Find<host::Button>(GetObject(), props, "closebtn"));
}

void EasterEggTipsLogic1::InitWithObjects(int frameID, Args *args) {
    const int next = ArgsTool::Get<int>(args, 1, 0);
    if (host::Button *b = okbtn.Get()) {
        b->RemoveAllListeners();
        b->AddListener([frameID, next] {
            // The close goes out before the next window is requested. Both ids are copies, so the
            // listener does not touch this object after the close.
            NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID});
            NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{next});
        });
    }
    if (host::Button *b = closebtn.Get()) {
        b->RemoveAllListeners();
        b->AddListener([frameID] { NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID}); });
    }
}

NURO_COMPONENT(EasterEggTipsLogic1);
