#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "host/loop/Routine.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

#include <string>

namespace host {
class Button;
class Object;
} // namespace host

namespace NuroGame {

// Puts the guide finger on a button while its GuideData step is ready, hands the finger to the overlay
// (GuideRoot) once the button shows, and activates the step when the button is tapped. Template properties:
// "guideID", "fingerroot" and "button" (paths from this object), "setParentTime". List cells add tags at run
// time and fill the fields themselves, then call UpdateUI.
class GuideTag : public host::Component {
public:
    int guideID = 0;
    host::Ref<host::Object> fingerroot;
    host::Ref<host::Object> finger;
    host::Ref<host::Button> button;
    float setParentTime = 0.3f;
    std::string note;

    // Makes the finger when the step is ready and there is none; removes it (and the tip) when it is not.
    void UpdateUI();
    // The tap listener beside the button's own: activates a ready step.
    void OnClick();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Load(const nlohmann::json &props) override;

private:
    void OnGuideUpdate(NoticeID id, Args *args);
    // Waits the hand-over time (game time, so not while paused) and for the button to show, then gives the
    // finger and the note to the overlay.
    host::Routine SetParent();

    host::Ref<host::Button> listenedButton_;
    int listener_ = 0;
};

} // namespace NuroGame
