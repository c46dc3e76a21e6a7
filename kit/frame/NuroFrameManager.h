#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/scene/Ref.h"

#include <vector>

namespace NuroGame {

class NuroFrame;

// One per scene: builds every window (a shell from the template "frame" with the window from its
// FrameTolvekData row inside), keeps their stacking order and destroys them when their close has played.
class NuroFrameManager : public host::Component {
public:
    // Shells built and not yet destroyed, oldest first.
    std::vector<host::Ref<NuroFrame>> framelist;
    host::Ref<NuroFrame> topbarframe;
    host::Ref<NuroFrame> bottomframe;
    // The latest keep_top shell and the sync window's shell; the sync shell is drawn above everything.
    host::Ref<host::Object> topframe;
    host::Ref<host::Object> syncframe;

    // The manager of the current scene; null before one exists.
    static NuroFrameManager *GetShared();

    // Builds shell and window without the move-in; null when the window cannot be built (logged).
    NuroFrame *AddFrame(int frameID, Args *objects);
    // The shell of the top bar / controller, built on the first call (no arguments, no move-in) and again
    // once the earlier one is gone.
    NuroFrame *GetTopbar();
    NuroFrame *GetBottom();
    // Destroys the oldest shell of the id together with its window.
    void DelFrame(int frameID);
    // The open shells of an id, oldest first.
    std::vector<NuroFrame *> FramesOf(int frameID) const;

    void OnAddFrame(NoticeID id, Args *args);
    void OnDelFrame(NoticeID id, Args *args);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The shared shell template under the template folder.
    static constexpr const char *FrameTemplate = "Prefabs/frame";

private:
    void UpdateTopFrame();
    void Prune();
    static host::Ref<NuroFrameManager> shared;
};

} // namespace NuroGame
