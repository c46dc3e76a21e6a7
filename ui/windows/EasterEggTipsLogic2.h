#pragma once
#include "base/bus/Args.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace host {
class Button;
}

// Hidden codes, each usable once per player (FRAME_ID_EASTEREGG_FRAME_2, [id]). A code's number is its
// button's position; the drop group of each comes with the template.
class EasterEggTipsLogic2 : public host::Component, public NuroGame::iFrameLogic {
public:
    // The code that shows the hidden statue in the home city instead of a reward.
    static constexpr int StatueCode = 5;

    std::vector<host::Ref<host::Button>> Codebtns;
    host::Ref<host::Button> Closebtn;
    std::vector<int> DropIDs;

    void InitWithObjects(int frameID, NuroGame::Args *args) override;
    void Load(const nlohmann::json &props) override;
    void SetDisable(host::Button *button);
    void OnCode(int code);
};
