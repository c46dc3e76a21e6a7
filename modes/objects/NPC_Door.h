#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "modes/objects/NPC_New.h"

#include <vector>

namespace NuroGame {

// A room exit that room notices open: it blocks until DOOR_EVENT [true]. The developer's GM_DOOR_EVENT flips
// a class-wide switch that makes every closed door passable without changing its own state.
class NPC_Door : public NPC_New {
public:
    static bool defaultopen;
    bool open = false;

    void LoadWithKey(const std::string &key, host::TmxMap *map) override;
    void UpdateDoor();

    void OnDoorEvent(NoticeID id, Args *args);
    // One flip per notice, whatever the number of doors that hear it, then every door refreshes.
    static void OnGMDoorEvent(NoticeID id, Args *args);

    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<NPC_Door *> &Enabled();
};

} // namespace NuroGame
