#pragma once
#include "base/values/Xint.h"
#include "modes/logic/ProcessBase.h"
#include "modes/tower/TowerRoomObj.h"

#include <cstdint>
#include <map>
#include <memory>

namespace NuroGame {

struct ZZZ_StageTower;
struct TowerResultData;

// The tower: one fight room per floor, climbed from the chosen first floor until the top floor is cleared or
// the hero falls. The hero fights at a fixed level without relives, in the day's theme and enemy outfits;
// the floors skipped at the start pay out through the begin chest. stageID is the first floor.
class ProcessTower : public ProcessBase {
public:
    static constexpr float ResultDelay = 3.5f;

    std::map<int, std::shared_ptr<TowerRoomObj>> roomdatas;
    float timefloat = 0;
    int enimies_die = 0;
    int maxskipleveldrop = 0;
    Xint xstageID;

    void OpenStage(int value) override;
    void InRoom(host::Object *room) override;
    void ClearRoom() override;
    void OutRoom(int door) override;
    void CompleteStage() override;
    void CloseStage() override;

    void HandleOnePass(NoticeID id, Args *args);
    void HandleEnimyDead(NoticeID id, Args *args);
    void HandleOpenBox(NoticeID id, Args *args);
    void HandleOpenBeginBox(NoticeID id, Args *args);
    void HandleGiveup(NoticeID id, Args *args);
    void ShowResult(bool success);
    void FixedUpdateCallback();

    int64_t GetScore() const;
    // The score of a floor record: floor x 10000, a thousand per wave passed, the speed and the kills.
    static int64_t Score(int floor, const TowerRoomObj &record);
    // The record of the floor being climbed; null before the first floor is entered.
    TowerRoomObj *Current() const;
    int Floor() const { return xstageID; }

private:
    std::shared_ptr<const ZZZ_StageTower> Row(int floor) const;
    bool HasFloor(int floor) const;
    bool registered = false;
    bool topCleared = false;
    bool ended = false;
};

} // namespace NuroGame
