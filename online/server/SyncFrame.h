#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "host/loop/Routine.h"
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

// The always-on-top network layer (FRAME_ID_SYNC): a dialog with a title, a text and up to three buttons
// (SYNC_WINDOW [title, text, button 1, button 2?, button 3?]), an error line shown for 2 real seconds
// (SYNC_ERROR [text]) and a waiting indicator that follows NetworkErrorModule.Waiting.
class SyncFrame : public host::Component, public iFrameLogic {
public:
    host::Ref<host::Object> windowobj;
    host::Ref<host::Text> windowtitle;
    host::Ref<host::Text> windowtext;
    host::Ref<host::Button> tempbtn;
    host::Ref<host::Object> errorobj;
    host::Ref<host::Text> errortext;
    host::Ref<host::Object> waitingobj;
    int frameID = 0;

    static constexpr float ErrorSeconds = 2.0f;

    void Load(const nlohmann::json &props) override;
    void InitWithObjects(int frameID, Args *args) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnSyncWindow(NoticeID id, Args *args);
    void OnSyncError(NoticeID id, Args *args);

    // The dialog's buttons now showing, in order.
    std::vector<host::Button *> Buttons() const;

private:
    host::Routine HideErrorLater();
};

} // namespace NuroGame
