#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "modes/objects/NPC_New.h"

namespace NuroGame {

// The god statue of a floor's final room. Repaired from its window, it casts the god skill on the hero the
// next frame and ends the run as passed ten seconds later; both waits belong to the statue, so a scene that
// changes in between sends nothing.
class NPC_Roguelike_God : public NPC_New {
public:
    static constexpr int GodSkill = 2030;
    static constexpr float PassDelay = 10.0f;

    void LoadWithKey(const std::string &key, host::TmxMap *map) override;
    void HanldeRepaire(NoticeID id, Args *args);

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace NuroGame
