#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

#include <nlohmann/json.hpp>

namespace host {
class Button;
class Object;
class Text;
} // namespace host

namespace NuroGame {

class CardModule;

// What the monthly and the weekly card windows share: days left, the rewards waiting and one claim button,
// redrawn at opening and on the card's update notice while shown.
class CardFrame : public host::Component, public iFrameLogic {
public:
    host::Ref<host::Text> daysleft;
    host::Ref<host::Text> waiting;
    host::Ref<host::Button> getbtn;
    host::Ref<host::Text> getbtntext;
    host::Ref<host::Button> close;

    void InitWithObjects(int frameID, Args *args) override;
    void Load(const nlohmann::json &props) override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateUI();
    void OnCardUpdate(NoticeID id, Args *args);

protected:
    virtual CardModule *Card() const = 0;
    virtual NoticeID UpdateNotice() const = 0;
};

// FRAME_ID_MONTHLY_FRAME, [id]; hides its ad element at opening.
class MonthlyFrame : public CardFrame {
public:
    host::Ref<host::Object> adnode;
    void InitWithObjects(int frameID, Args *args) override;
    void Load(const nlohmann::json &props) override;

protected:
    CardModule *Card() const override;
    NoticeID UpdateNotice() const override { return NoticeID::MONTHLY_UPDATE; }
};

// FRAME_ID_WEEKLY_FRAME, [id].
class WeeklyFrame : public CardFrame {
protected:
    CardModule *Card() const override;
    NoticeID UpdateNotice() const override { return NoticeID::WEEKLY_UPDATE; }
};

} // namespace NuroGame
