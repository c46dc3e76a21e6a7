#pragma once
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
    // Plays "start" once. Without an armature (no art) there is nothing to wait for: back to the pool now.
    void Play();

private:
    void Recycle();
    int listener_ = 0;
};

} // namespace NuroGame
