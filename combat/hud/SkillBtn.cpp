#include "combat/hud/SkillBtn.h"

#include "core/bus/NoticeUI.h"
#include "host/scene/ComponentFactory.h"
#include "ui/control/ControlAction.h"

namespace NuroGame {

void SkillBtn::OnPointerDown(const host::PointerEvent &) {
    NoticeUI::Broadcast(NoticeID::HANDLE_BTN, Args{static_cast<int>(ControlAction::Begin)});
}

void SkillBtn::OnPointerUp(const host::PointerEvent &) {
    NoticeUI::Broadcast(NoticeID::HANDLE_BTN, Args{static_cast<int>(ControlAction::End)});
}

NURO_COMPONENT(SkillBtn);

} // namespace NuroGame
