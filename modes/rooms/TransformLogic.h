#pragma once
#include "base/bus/Args.h"
#include "host/loop/Routine.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

#include <functional>

namespace host {
class Armature;
class Text;
} // namespace host

namespace NuroGame {

// The map-load transition (FRAME_ID_Transform): opens covering the screen, reveals a short title card for the
// row's `during` seconds, covers it again and runs the middle action (the room finishes its map behind the
// cover), reveals the new room, closes itself and runs the final action.
//     ADD_FRAME [FRAME_ID_Transform, transformID, TransformLogic::Action middle, TransformLogic::Action final]
// Only the front curtain's "start" and "disappear" completions move the sequence on.
class TransformLogic : public host::Component, public iFrameLogic {
public:
    using Action = std::function<void()>;

    host::Ref<host::Armature> front;
    host::Ref<host::Armature> back;
    host::Ref<host::Object> content;
    host::Ref<host::Object> armature_node;
    host::Ref<host::Text> title;
    host::Ref<host::Text> subtitle;
    int frameID = 0;
    int state = 1;
    int transformID = 0;
    Action middlecallback;
    Action finalcallback;

    void InitWithObjects(int frameID, Args *args) override;
    void NextState();
    void Load(const nlohmann::json &props) override;
    void OnDestroy() override;

    // An action entry of the opening array: a TransformLogic::Action, or a shared one; anything else is none.
    static Action ActionAt(const Args *args, size_t index);

private:
    host::Routine WaitDuring(float seconds);
    int frontListener_ = 0;
};

} // namespace NuroGame
