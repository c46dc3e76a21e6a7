#pragma once
#include "host/loop/Routine.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

namespace host {
class Armature;
}

namespace NuroGame {

// The pooled spawn mark a fight room plays where an enemy is about to appear; it goes back to the pool
// when its animation completes.
class BirthHex : public host::Component {
public:
    static constexpr const char *TemplatePath = "Prefabs/BirthHex";

    host::Ref<host::Armature> armature;

    void Awake() override;
    void OnDestroy() override;
    // The enemy enters this long after its mark appears.
    static constexpr float StillSeconds = 1.0f;

    // Plays "start" once and goes back to the pool when it completes; a mark without an armature shows for
    // StillSeconds.
    void Play();

private:
    void Recycle();
    host::Routine RecycleAfter(float seconds);
    int listener_ = 0;
};

} // namespace NuroGame
