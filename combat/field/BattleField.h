#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "combat/field/FieldCreature.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

#include <vector>

namespace NuroGame {

// Once a frame, decides whom every fighter aims at: the hero the nearest enemy it can see, every enemy that
// sees a hero that hero. Sight is a line cast against the "wall" layer and each side's own view range.
class BattleField : public host::Component {
public:
    struct Entry {
        FieldCreature *creature = nullptr;
        host::Ref<host::Component> alive; // the creature's component; a destroyed one is skipped, never read
    };
    // Registration order while nothing is removed: the first enemy met wins a tie.
    std::vector<Entry> heros;
    std::vector<Entry> enimies;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The targeting pass alone (Update runs it each frame).
    void Evaluate();

    void OnHeroEnter(NoticeID id, Args *args);
    void OnHeroExit(NoticeID id, Args *args);
    void OnEnimyEnter(NoticeID id, Args *args);
    void OnEnimyExit(NoticeID id, Args *args);

    // The creature a notice carries: a FieldCreature* or a host::Component* that is one.
    static FieldCreature *CreatureOf(const Args *args);

private:
    static bool Add(std::vector<Entry> &list, FieldCreature *c);
    static bool Remove(std::vector<Entry> &list, FieldCreature *c);
};

} // namespace NuroGame
