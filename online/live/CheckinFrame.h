#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

#include <nlohmann/json.hpp>

namespace host {
class Button;
class Image;
class Object;
class Text;
} // namespace host

namespace NuroGame {

// One day of the check-in calendar: title, text, icon, a claim button and an info button that puts the day's
// detail into the window's detail text.
class CheckinItem : public host::Component {
public:
    host::Ref<host::Text> title;
    host::Ref<host::Text> desc;
    host::Ref<host::Image> icon;
    host::Ref<host::Button> getbtn;
    host::Ref<host::Text> getbtntext;
    host::Ref<host::Button> infobtn;
    host::Ref<host::Object> gotmark;

    // Fills the row of day index; the detail text is the window's.
    void Set(int index, host::Text *detail);
    // The claim button's look and text and the claimed mark from the profile.
    void Refresh();
    int Index() const { return index_; }

    void OnCheckinUpdate(NoticeID id, Args *args);
    void OnEnable() override;
    void OnDisable() override;
    void Load(const nlohmann::json &props) override;

private:
    int index_ = -1;
    host::Ref<host::Text> detail_;
};

// The check-in window (FRAME_ID_CHECKIN_FRAME, [id]): a detail text and one row per calendar day.
class CheckinFrame : public host::Component, public iFrameLogic {
public:
    host::Ref<host::Text> detail;
    host::Ref<host::Object> content;
    host::Ref<CheckinItem> itemtemp;
    host::Ref<host::Button> close;

    void InitWithObjects(int frameID, Args *args) override;
    void Load(const nlohmann::json &props) override;
};

} // namespace NuroGame
