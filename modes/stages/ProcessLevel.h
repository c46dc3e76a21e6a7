#pragma once
#include "modes/logic/ProcessBase.h"

#include <memory>

namespace NuroGame {

struct ZZZ_StageNewData;

// A stage: three rooms fought one after the other, each a fresh scene, then the stage-end reward, the
// result window and the way home. stageID is a ZZZ_StageNewData id.
class ProcessLevel : public ProcessBase {
public:
    static constexpr float ResultDelay = 3.5f;
    static constexpr int LastRoom = 2;
    static constexpr const char *SecondVideo = "Videos/video2";

    // The room being played, 0 to 2.
    int roomIndex = 0;

    void OpenStage(int value) override;
    void InRoom(host::Object *room) override;
    void ClearRoom() override;
    void OutRoom(int door) override;
    void CompleteStage() override;

private:
    std::shared_ptr<const ZZZ_StageNewData> Stage() const;
    void PlaySecondVideo();
};

} // namespace NuroGame
