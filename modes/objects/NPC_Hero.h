#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "host/loop/Routine.h"
#include "modes/objects/NPC_New.h"

#include <string>

namespace host {
class Text;
}

namespace NuroGame {

// A hero's statue in the home city: the player walks up to it to open that hero's window. The statue of the
// current hero is hidden (the hero walks around in person); owned heroes get their coloured look, and one
// bought but never played carries the "New" badge. The statue "brenlo1" only shows once its easter egg is found.
class NPC_Hero : public NPC_New {
public:
    static constexpr const char *BrenloKey = "brenlo1";
    static constexpr int BrenloEasteregg = 5;
    static constexpr float RecheckDelay = 0.1f;

    std::string key;
    int creatureID = 0;
    bool isnearing = false;
    host::Ref<host::Armature> tips; // the badge over the statue
    host::Ref<host::Text> text;     // the badge's text

    void LoadWithKey(const std::string &key, host::TmxMap *map) override;
    void ActiveUI() override;
    void InActiveUI() override;

    void UpdateState();
    void BrenloActiveState();
    void SetShow(bool show);
    void OnUpdateHeros(NoticeID, Args *) { UpdateState(); }
    void OnBrenlo(NoticeID, Args *) { BrenloActiveState(); }

    void Load(const nlohmann::json &props) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    host::Routine Recheck();
};

} // namespace NuroGame
