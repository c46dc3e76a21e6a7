#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "host/loop/Routine.h"
#include "modes/objects/NPC_New.h"

#include <string>

namespace host {
class Object;
class Text;
} // namespace host

namespace NuroGame {

// A leaderboard statue of the home city: last week's player at its rank, by nickname and with that player's
// hero standing on the pedestal. The statue of rank 1 asks for fresh boards on every load of the city; a rank
// the board does not reach offers no action.
class NPC_Topn : public NPC_New {
public:
    static constexpr float ShowDelay = 0.1f;

    std::string key;
    int rank = 0;
    host::Ref<host::Text> text;       // the leader's nickname
    host::Ref<host::Object> heronode; // where the leader's hero is built
    host::Ref<host::Armature> body;   // the leader's hero, rebuilt on every update

    bool Active() const { return active_; }
    // Keeps the value and turns the leader's hero to face the player (or back).
    void SetActive(bool value);

    void LoadWithKey(const std::string &key, host::TmxMap *map) override;
    void ActiveUI() override;
    void InActiveUI() override;

    void UpdateState();
    void SetShow(bool show);
    void OnTopnUpdated(NoticeID, Args *) { UpdateState(); }

    void Load(const nlohmann::json &props) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool HasEntry() const;
    host::Routine ShowLater(bool show);
    bool active_ = false;
};

} // namespace NuroGame
