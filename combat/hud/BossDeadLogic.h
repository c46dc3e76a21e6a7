#pragma once
#include "base/bus/Args.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

#include <string>

namespace host {
class Armature;
}

namespace NuroGame {

// The boss-down announcement (FRAME_ID_BOSS_DEAD): plays "start", then "disappear", then closes itself.
class BossDeadLogic : public host::Component, public iFrameLogic {
public:
    host::Ref<host::Armature> ui;
    int frameID = 0;

    void InitWithObjects(int frameID, Args *args) override;
    void Load(const nlohmann::json &props) override;
    void OnDestroy() override;

private:
    void OnComplete(const std::string &animation);
    int listener_ = 0;
};

} // namespace NuroGame
