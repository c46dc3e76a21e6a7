#pragma once
#include "base/bus/Args.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

namespace host {
class Button;
class Text;
} // namespace host

namespace NuroGame {

// The buy-PP window: 5 PP for cost 6, a few times a day (daily counter GET5PP), or for a rewarded video when
// the template shows that offer. Either way the window closes at once; the PP arrive over the cap.
class PPAddFrame : public host::Component, public iFrameLogic {
public:
    static constexpr int CostID = 6;

    host::Ref<host::Button> buybtn;
    host::Ref<host::Button> adbtn;
    host::Ref<host::Button> backbtn;
    host::Ref<host::Text> cost;
    host::Ref<host::Text> pptime;
    host::Ref<host::Text> add5pptimes;
    host::Ref<host::Object> adnode;

    int frameID = 0;
    int lefttimes = 0;

    void InitWithObjects(int frameID, Args *args) override;
    void Load(const nlohmann::json &props) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnBuy();
    void OnAd();
    void TickUpdatePPTime();

private:
    void Close();
};

} // namespace NuroGame
