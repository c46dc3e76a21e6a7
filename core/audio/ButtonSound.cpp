/*
 * Forwards presses and releases of a control to AudioModule as custom sound keys. A key left empty
 * plays nothing, because Sound_Custom skips it, and without an AudioModule both handlers do
 * nothing.
 */
#include "core/audio/ButtonSound.h"

#include "core/audio/AudioModule.h"
#include "host/scene/ComponentFactory.h"

#include <nlohmann/json.hpp>

namespace NuroGame {

void ButtonSound::OnPointerDown(const host::PointerEvent &) {
    if (AudioModule *audio = AudioModule::Instance())
        audio->Sound_Custom(PressDownEventKey);
}

void ButtonSound::OnPointerUp(const host::PointerEvent &) {
    if (AudioModule *audio = AudioModule::Instance())
        audio->Sound_Custom(PressUpEventKey);
}

void ButtonSound::Load(const nlohmann::json &props) {
    if (!props.is_object())
        return;
    // A missing or non-string property leaves the key as it was.
    if (auto it = props.find("PressDownEventKey"); it != props.end() && it->is_string())
        PressDownEventKey = it->get<std::string>();
    if (auto it = props.find("PressUpEventKey"); it != props.end() && it->is_string())
        PressUpEventKey = it->get<std::string>();
}

NURO_COMPONENT(ButtonSound);

} // namespace NuroGame
