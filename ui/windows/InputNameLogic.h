#pragma once
#include "base/bus/Args.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

#include <functional>
#include <string>

namespace host {
class Button;
class InputField;
class Text;
} // namespace host

namespace NuroGame {

// The nickname window (FRAME_ID_INPUTNAME): [id, action or empty]. "ok" stores an accepted name and then runs
// the action; a refused name leaves the window open with the reason in tips.
class InputNameLogic : public host::Component, public iFrameLogic {
public:
    static constexpr size_t MaxNameLength = 10; // characters, not bytes

    host::Ref<host::InputField> inputField;
    host::Ref<host::Button> ok;
    host::Ref<host::Button> close;
    host::Ref<host::Text> tips;
    int frameID = 0;

    void InitWithObjects(int frameID, Args *args) override;
    void Load(const nlohmann::json &props) override;

    // What a tap on ok does.
    void OnOk();
    // Every tab, line feed, carriage return and space removed.
    static std::string Strip(const std::string &text);

private:
    std::function<void()> action_;
};

} // namespace NuroGame
