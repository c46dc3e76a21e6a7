#pragma once
#include "host/armature/ArmatureEvent.h"

#include <functional>
#include <string>

namespace host {

// Process-wide listeners of every armature: the animation-start hook (data set name, animation name), called on
// every play, and the dispatcher of frame events named "soundEvent". The game's sound module hangs on both.
class ArmatureHooks {
public:
    using StartHook = std::function<void(const std::string &dataName, const std::string &animationName)>;
    using SoundListener = std::function<void(const ArmatureEvent &)>;

    // Replaces every start hook by this one (null: none).
    static void SetAnimationStartHook(StartHook hook);
    static int AddAnimationStartHook(StartHook hook);
    static void RemoveAnimationStartHook(int id);

    static int AddSoundEventListener(SoundListener listener);
    static void RemoveSoundEventListener(int id);
    static void ClearSoundEventListeners();

    // ---- called by the player
    static void NotifyAnimationStart(const std::string &dataName, const std::string &animationName);
    static void DispatchSoundEvent(const ArmatureEvent &event);
};

} // namespace host
