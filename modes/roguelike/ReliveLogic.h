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

// The relive offer after the hero's death (FRAME_ID_RELIVE), opened by the fight room while relives are left:
// 10 diamonds bring the hero back with full health and use up one relive; refusing gives the run up in the
// roguelike and shows the lost stage result everywhere else. The video offer (`free`) is hidden.
class ReliveLogic : public host::Component, public iFrameLogic {
public:
    host::Ref<host::Button> free;
    host::Ref<host::Button> money;
    host::Ref<host::Text> paymoney;
    host::Ref<host::Button> close;

    int frameID = 0;

    void InitWithObjects(int frameID, Args *args) override;
    void Load(const nlohmann::json &props) override;

    void OnMoney();
    void OnFree();
    void OnClose();

    // The price text: "d" (the diamond mark of the price font) and the price.
    static std::string PriceText();
};

} // namespace NuroGame
