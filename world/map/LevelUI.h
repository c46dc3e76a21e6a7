#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "host/loop/Routine.h"
#include "host/scene/Component.h"
#include "host/scene/Math.h"
#include "host/scene/Object.h"
#include "host/scene/Ref.h"

#include <vector>

namespace host {
class Button;
class Text;
} // namespace host

namespace NuroGame {

class LevelIndexItem;
class LeftbarItem;

// The panel of the world map: the task's name, the floor markers and "n/N", stones, PP and the time to the
// next PP, and at a run's start the difficulty stars with their up and down buttons and the bonuses the
// chosen star brings.
class LevelUI : public host::Component {
public:
    static constexpr float StarStep = 0.2f;

    host::Ref<host::Text> title;
    host::Ref<host::Text> progress;
    host::Ref<host::Text> pptext;
    host::Ref<host::Text> pptime;
    host::Ref<host::Text> stonetext;
    host::Ref<host::Button> up;
    host::Ref<host::Button> down;
    host::Ref<host::Object> levelindexcontent;
    host::Ref<LevelIndexItem> levelindextemp;
    host::Ref<host::Object> levelindexline;
    host::Ref<host::Object> controlpanel;
    host::Ref<host::Object> showbg;
    host::Ref<host::Object> starcontent;
    host::Ref<host::Object> staritemtemp;
    host::Ref<host::Object> leftbarcontent;
    host::Ref<LeftbarItem> leftitemtemp;
    bool lightingStar = false;

    void Load(const nlohmann::json &props) override;
    void OnEnable() override;
    void OnDisable() override;

    void Init(int taskID, int tofloorIndex, bool isstart);
    host::Routine LightStar();
    void UpdateStar();
    void UpdatePP();
    void TickUpdatePPTime();
    void OnValuePP(NoticeID id, Args *args);
    void ChangeStar(int delta);

    static host::Color StarColor(int index);

private:
    // Rebuilds the stars; lit ones coloured unless hidden is set.
    void BuildStars(bool hidden);
    // The star copies of the last build, left to right: the row still holds the earlier ones until the end of
    // the frame.
    std::vector<host::Ref<host::Object>> stars_;
    host::Routine ProgressLine(host::Ref<host::Object> first, host::Ref<host::Object> last);
};

} // namespace NuroGame
