/*
 * Turns a click on the window's button into two notices, first the closing of the window under the
 * id InitWithObjects stored, then REPARE. Load has to bind the button before InitWithObjects runs,
 * since a missing button gets no handler.
 */
#include "modes/roguelike/RepaireLogic.h"

#include "base/bus/NoticeUI.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Button.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"

namespace NuroGame {

void RepaireLogic::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    next = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "next"));
    nextbtntext = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "nextbtntext"));
}

void RepaireLogic::InitWithObjects(int id, Args *) {
    frameID = id;
    if (host::Button *b = next.Get())
        b->AddListener([this] { OnNext(); });
}

void RepaireLogic::OnNext() {
    NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID});
    NoticeUI::Broadcast(NoticeID::REPARE);
}

NURO_COMPONENT(RepaireLogic);

} // namespace NuroGame
