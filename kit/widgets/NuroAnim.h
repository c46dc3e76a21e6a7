#pragma once
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

namespace host {
class Armature;
}

namespace NuroGame {

// Plays its "action" animation when it starts and announces the end with FINISH_ANIM [requestID]. The art
// calls FinishObserver by a frame event of that name.
class NuroAnim : public host::Component {
public:
    host::Ref<host::Armature> anim;
    int requestID = 0;

    void SetRequestID(int id) { requestID = id; }
    void FinishObserver();

    void Start() override;
    void OnDestroy() override;
    void Load(const nlohmann::json &props) override;

private:
    int listener_ = 0;
};

} // namespace NuroGame
