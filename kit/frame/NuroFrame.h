#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "host/loop/Routine.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/scene/Ref.h"

namespace host {
class Armature;
}

namespace NuroGame {

class PauseCountModule;

// The shell around one window: its move-in and move-out armature, whose slot "slot" carries the window, and the
// close protocol (FRAME_CLOSE -> "out" in real time -> DEL_FRAME).
class NuroFrame : public host::Component {
public:
    host::Ref<host::Armature> framemove;
    bool IsClosing = false;

    int FrameID() const { return frameID_; }
    void SetFrameID(int id) { frameID_ = id; }

    // Hangs the window in the shell's animation, initialises it with the array and counts a pausing window.
    void LoadWithMoveName(int frameID, host::Object *window, Args *objects);
    // Play "in" / "out" once; the animation's length in seconds, 0 when the shell has no animation.
    float MoveIn();
    float MoveOut();

    // FRAME_CLOSE [id]: every open shell of that id starts to close; from then on its window takes no input.
    void frame_close(NoticeID id, Args *args);

    host::Object *Window() const { return window_.Get(); }
    bool PausesGame() const { return pauseGame_; }
    bool KeepsTop() const { return keepTop_; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    host::Routine CloseRoutine(float seconds);
    void TakeNoInput();
    // The pause a pausing window holds, raised once and released once (by its close or its destruction).
    void CountPause();
    void ReleasePause();
    void FitToShell(host::Object *window);
    void OnArmatureStart(const std::string &animation);
    void OnArmatureComplete(const std::string &animation);

    int frameID_ = 0;
    bool pauseGame_ = false;
    bool keepTop_ = false;
    host::Ref<host::Object> window_;
    host::Ref<PauseCountModule> pausedOn_;
};

} // namespace NuroGame
