#pragma once
#include "modes/logic/ProcessBase.h"

#include <memory>
#include <string>

namespace NuroGame {

struct ZZZ_StageNewData;

// A stage: three rooms fought one after the other, each a fresh scene, then the stage-end reward, the
// result window and the way home. stageID is a ZZZ_StageNewData id.
class ProcessLevel : public ProcessBase {
public:
    static constexpr float ResultDelay = 3.5f;
    static constexpr int LastRoom = 2;
    static constexpr const char *SecondVideo = "Videos/video2";
    // How often a result held by the video looks again whether it has ended.
    static constexpr float VideoPoll = 0.1f;

    // The room being played, 0 to 2.
    int roomIndex = 0;

    ~ProcessLevel() override;

    void OpenStage(int value) override;
    void InRoom(host::Object *room) override;
    void ClearRoom() override;
    void OutRoom(int door) override;
    void CompleteStage() override;

    // Whether the second story video is on screen; the stage's result waits for its end.
    bool VideoPlaying() const { return videoPlaying; }

private:
    std::shared_ptr<const ZZZ_StageNewData> Stage() const;
    // Starts reading, while the boss is fought, the pictures of what its fall brings: the announcement, a new
    // skill's banner, the story video of a first clear, then the result window and the road home.
    void PrefetchStageEnd() const;
    // Asks the scene's video root for the second story; true when its window came up.
    bool PlaySecondVideo();
    // The stage's result, once the second story video (if it plays) has ended.
    void ShowResultAfterVideo(const std::string &name);
    void HandleVideoOver(NoticeID id, Args *args);
    void StopListeningToVideo();

    bool videoPlaying = false;
    bool listeningToVideo = false;
};

} // namespace NuroGame
