#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "modes/objects/NPC_New.h"

namespace NuroGame {

class NPC_Gold_HeadUI;

// The home city's main chest: shows whether a free chest waits (and how long until the next one), and opens
// it through the main-chest module when the player presses the action button beside it. Its art follows the
// chest's level.
class NPC_MainBox : public NPC_New {
public:
    static constexpr const char *LabelTemplate = "Prefabs/maps/GoldBoxUI";

    host::Ref<NPC_Gold_HeadUI> headui; // made on demand, hangs on the armature's slot0
    bool is_active = false;
    int level = 0;
    bool oldtiming = false; // the label last showed a countdown

    void LoadWithKey(const std::string &key, host::TmxMap *map) override;
    // Any collider that reaches the chest's range counts; the chest plays no animation of its own for it.
    void OnContactEnter(host::Collider2D &) override { ActiveUI(); }
    void OnContactExit(host::Collider2D &) override { InActiveUI(); }
    void ActiveUI() override;
    void InActiveUI() override;

    void UpdateLevel();
    void UpdateUI();
    void Refresh();
    void HandleOpen(NoticeID id, Args *args);
    void HandleLevelUp(NoticeID id, Args *args);

    void Update() override { Refresh(); }
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace NuroGame
