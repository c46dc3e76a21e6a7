#pragma once
#include <string>
#include <vector>

namespace host {

class Armature;

// What an armature tells its listeners: the start and end of a play and the frame events its animations carry.
struct ArmatureEvent {
    static constexpr const char *Start = "start";
    static constexpr const char *LoopComplete = "loopComplete";
    static constexpr const char *Complete = "complete";
    static constexpr const char *FrameEvent = "frameEvent";
    // The frame events named so also go to the process-wide sound dispatcher (ArmatureHooks).
    static constexpr const char *SoundEvent = "soundEvent";

    std::string type;          // Start, LoopComplete, Complete or FrameEvent
    std::string name;          // the frame event's name; the animation's name for the others
    std::string animationName; // the animation it came from
    std::string armatureName;
    std::string dataName; // the data set the armature was built from
    std::vector<int> ints;
    std::vector<float> floats;
    std::string text;
    float time = 0; // the event's time in the animation
    Armature *armature = nullptr;
};

} // namespace host
