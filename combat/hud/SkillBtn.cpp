/*
 * Sends one HANDLE_BTN notice for each pointer press and release, with Begin or End as an int, and
 * keeps no state of its own.
 */
#include "combat/hud/SkillBtn.h"

#include "base/bus/NoticeUI.h"
#include "combat/creature/CMD.h"
#include "host/scene/ComponentFactory.h"

namespace NuroGame {

void SkillBtn::OnPointerDown(const host::PointerEvent &) {
    NoticeUI::Broadcast(NoticeID::HANDLE_BTN, Args{static_cast<int>(ControlAction::Begin)});
}

void SkillBtn::OnPointerUp(const host::PointerEvent &) {
    NoticeUI::Broadcast(NoticeID::HANDLE_BTN, Args{static_cast<int>(ControlAction::End)});
}

NURO_COMPONENT(SkillBtn);

} // namespace NuroGame
