#pragma once
#include "base/bus/Args.h"
#include "host/loop/Routine.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"
#include "kit/frame/iFrameLogic.h"

namespace host {
class Button;
class Object;
} // namespace host

namespace NuroGame {

// The page tutorial window (FRAME_ID_TUTORIAL), opened only through ToolsInGame::TryTutorial with
// [FRAME_ID_TUTORIAL, tutorial id]: shows the TutorialData row's pages one by one behind "next" and closes after
// the last. It pauses the game while it is open and the hero is out of a safe area. Template property: "next"
// (path to the button).
class TutorialFrame : public host::Component, public iFrameLogic {
public:
    host::Ref<host::Button> next;
    int tutorialID = 0;
    int pageindex = 0;
    host::Ref<host::Object> page;
    bool pause = false;

    void InitWithObjects(int frameID, Args *args) override;
    // Shows page index of the row; false (the page on screen stays) when there is none.
    bool Page(int index);
    // Keeps "next" disabled for the first second of real time, so a pause does not hold it.
    host::Routine ShowNextButtonLater();

    void OnEnable() override;
    void OnDisable() override;
    void Load(const nlohmann::json &props) override;

private:
    void OnNext();
    int frameID_ = 0;
};

} // namespace NuroGame
