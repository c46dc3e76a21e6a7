#pragma once
#include "base/bus/Args.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

#include <nlohmann/json.hpp>

#include <string>

namespace host {
class Armature;
class Button;
struct ArmatureEvent;
} // namespace host

namespace NuroGame {

// Plays one skeletal animation over the screen and closes when it completes
// (FRAME_ID_ARMATURE_FRAME, [id, ArmatrueFrameData id, can close]); a closable one also closes on a tap.
class ArmatrueLogic : public host::Component, public iFrameLogic {
public:
    host::Ref<host::Button> closeeffect;

    void InitWithObjects(int frameID, Args *args) override;
    void Load(const nlohmann::json &props) override;
    void OnComplete(const host::ArmatureEvent &event);
    void OnTap();
    host::Armature *Player() const { return armature_.Get(); }

private:
    void Close();
    int frameID_ = 0;
    std::string action_;
    host::Ref<host::Armature> armature_;
};

} // namespace NuroGame
