#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "host/scene/Component.h"

namespace NuroGame {

// Sits on an object of every scene that shows story videos: a PLAY_VIDEO notice [path, subtitles, index]
// builds the "VideoText" window under it, and PLAY_VIDEO_OVER [path] tells the requester it is over.
class VideoRoot : public host::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void HandleVideoNotice(NoticeID id, Args *args);
};

} // namespace NuroGame
