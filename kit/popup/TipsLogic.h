#pragma once
#include "base/bus/Args.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

#include <vector>

namespace host {
class Button;
class Text;
} // namespace host

namespace NuroGame {

// The message box (FRAME_ID_TIPS): a title, a text, up to two buttons copied from a hidden template and an
// optional content template that takes the text's place.
//   [id, title, text]                        closes on a tap on the background
//   [id, title, text, button 1, button 2]    buttons (ButtonData or empty); left only through them
//   [..., template path]                     the content shown in place of the text
class TipsLogic : public host::Component, public iFrameLogic {
public:
    host::Ref<host::Text> title;
    host::Ref<host::Text> text;
    host::Ref<host::Button> maskbtn;
    host::Ref<host::Button> tempbtn;
    host::Ref<host::Object> Obj;
    int wadd = 52;
    int hadd = 65;
    int frameID = 0;

    void InitWithObjects(int frameID, Args *args) override;
    void Load(const nlohmann::json &props) override;

    // The buttons made for this box, in order (tests and guides find them here).
    const std::vector<host::Ref<host::Button>> &Buttons() const { return buttons_; }

private:
    void AddButton(const std::any &element);
    std::vector<host::Ref<host::Button>> buttons_;
};

} // namespace NuroGame
