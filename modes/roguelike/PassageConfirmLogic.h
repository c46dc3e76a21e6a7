#pragma once
#include "base/bus/Args.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

namespace host {
class Button;
class Text;
} // namespace host

namespace NuroGame {

// The confirmation at a roguelike room's way out: going on closes the window and leaves the room by door 0;
// closing only closes it, so the player stays in the room, free to walk into the way out again. The windows
// that use it differ only in what they note to the server log (OnShown, OnGoneOn).
class PassageConfirmLogic : public host::Component, public iFrameLogic {
public:
    host::Ref<host::Button> next;
    host::Ref<host::Button> close;
    host::Ref<host::Text> nextbtntext; // the template's own text
    int frameID = 0;

    void InitWithObjects(int frameID, Args *args) override;
    void Load(const nlohmann::json &props) override;

    void OnNext();
    void OnClose();

protected:
    virtual void OnShown() {}
    virtual void OnGoneOn() {}
};

} // namespace NuroGame
