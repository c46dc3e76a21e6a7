#pragma once
#include "base/bus/Args.h"
#include "host/loop/Routine.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

namespace host {
class Armature;
class Button;
class Text;
} // namespace host

namespace NuroGame {

// A courier's pick-up window (FRAME_ID_GetExpress) [id, slot]: the gold it brings, and while it travels the
// time left with the two ways to cut the trip short: 5 diamonds, or a rewarded video a few times a day.
class GetExpressLogic : public host::Component, public iFrameLogic {
public:
    static constexpr int SpeedUpDiamonds = 5;
    static constexpr int VideoCounter = 4;
    static constexpr float RefreshSeconds = 1.0f;

    host::Ref<host::Armature> effect;
    host::Ref<host::Text> goldtext;
    host::Ref<host::Text> timetext;
    host::Ref<host::Button> getbtn;
    host::Ref<host::Button> buybtn;
    host::Ref<host::Button> adbtn;
    host::Ref<host::Button> close;
    int frameID = 0;
    int index = 0;

    void InitWithObjects(int frameID, Args *args) override;
    void Load(const nlohmann::json &props) override;
    void UpdateUI();
    void OnGet();
    void OnBuy();
    void OnVideo();

    void OnEnable() override;

private:
    host::Routine Refresh();
    bool inited = false;
};

// The courier purchase window: the couriers owned as figures, and the price of the next one from the price
// table until it runs out.
class ExpressLogic : public host::Component, public iFrameLogic {
public:
    static constexpr int FrameID = 12;
    static constexpr float FigureStep = -60.0f;

    host::Ref<host::Object> creaturenode;
    host::Ref<host::Text> counttext;
    host::Ref<host::Text> cost;
    host::Ref<host::Object> costicon;
    host::Ref<host::Armature> temp_uac;
    host::Ref<host::Button> buy;
    host::Ref<host::Button> close;
    int frameID = 0;

    void InitWithObjects(int frameID, Args *args) override;
    void Load(const nlohmann::json &props) override;
    void OnBuy();

private:
    void ShowPrice(int owned);
    host::Object *AddFigure(float dx);
    int price = 0;
};

} // namespace NuroGame
