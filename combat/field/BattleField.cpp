/*
 * Keeps a list of heroes and a list of enemies and matches them once a frame. While the component
 * is enabled, enter and exit notices fill and empty the lists, and Evaluate writes its results
 * straight into the creatures. An entry pairs a raw pointer with a reference that turns null on
 * destruction; the pointer may be compared at any time but is followed only after the reference
 * has been checked.
 */
#include "combat/field/BattleField.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "core/tools/FrameTools.h"
#include "host/physics/Physics.h"
#include "host/scene/ComponentFactory.h"

#include <algorithm>
#include <any>

namespace NuroGame {

FieldCreature *BattleField::CreatureOf(const Args *args) {
    if (!args || args->empty())
        return nullptr;
    const std::any &a = (*args)[0];
    // any_cast matches the exact stored type, so a notice carrying a pointer to a derived class
    // fits neither case and yields null.
    if (auto *p = std::any_cast<FieldCreature *>(&a))
        return *p;
    if (auto *p = std::any_cast<host::Component *>(&a))
        return dynamic_cast<FieldCreature *>(*p);
    return nullptr;
}

bool BattleField::Add(std::vector<Entry> &list, FieldCreature *c) {
    if (!c)
        return false;
    // A second enter of a living creature is ignored, which keeps it from being evaluated twice.
    for (auto &e : list)
        if (e.creature == c && e.alive)
            return false;
    // A stale entry of the same address belongs to a destroyed creature: drop it before we add.
    list.erase(std::remove_if(list.begin(), list.end(), [c](const Entry &e) { return e.creature == c; }), list.end());
    // The cast crosses from one base of the creature to the other. A fighter that is no component
    // would get a null reference and be skipped.
    list.push_back(Entry{c, host::Ref<host::Component>(dynamic_cast<host::Component *>(c))});
    return true;
}

bool BattleField::Remove(std::vector<Entry> &list, FieldCreature *c) {
    // Matched by address alone, without asking whether the creature is alive, so an exit sent
    // during its destruction still finds the entry. Null matches nothing.
    auto it = std::find_if(list.begin(), list.end(), [c](const Entry &e) { return c && e.creature == c; });
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}

void BattleField::OnHeroEnter(NoticeID, Args *args) {
    Add(heros, CreatureOf(args));
}
void BattleField::OnHeroExit(NoticeID, Args *args) {
    Remove(heros, CreatureOf(args));
}
void BattleField::OnEnimyEnter(NoticeID, Args *args) {
    Add(enimies, CreatureOf(args));
}
void BattleField::OnEnimyExit(NoticeID, Args *args) {
    // An enemy leaving without an entry is logged; a hero doing so passes silently.
    if (!Remove(enimies, CreatureOf(args)))
        DebugTool::LogError("删除不存在的");
}

void BattleField::OnEnable() {
    NoticeUI::RegisterNotice(NoticeID::CREATURE_ENTER_HERO, NoticeCall::Of<&BattleField::OnHeroEnter>(this));
    NoticeUI::RegisterNotice(NoticeID::CREATURE_EXIT_HERO, NoticeCall::Of<&BattleField::OnHeroExit>(this));
    NoticeUI::RegisterNotice(NoticeID::CREATURE_ENTER_ENIMY, NoticeCall::Of<&BattleField::OnEnimyEnter>(this));
    NoticeUI::RegisterNotice(NoticeID::CREATURE_EXIT_ENIMY, NoticeCall::Of<&BattleField::OnEnimyExit>(this));
}

void BattleField::OnDisable() {
    // Each call names the same notice, method and object as its partner in OnEnable, so the two
    // lists have to change together.
    NoticeUI::UnRegisterNotice(NoticeID::CREATURE_ENTER_HERO, NoticeCall::Of<&BattleField::OnHeroEnter>(this));
    NoticeUI::UnRegisterNotice(NoticeID::CREATURE_EXIT_HERO, NoticeCall::Of<&BattleField::OnHeroExit>(this));
    NoticeUI::UnRegisterNotice(NoticeID::CREATURE_ENTER_ENIMY, NoticeCall::Of<&BattleField::OnEnimyEnter>(this));
    NoticeUI::UnRegisterNotice(NoticeID::CREATURE_EXIT_ENIMY, NoticeCall::Of<&BattleField::OnEnimyExit>(this));
}

void BattleField::Update() {
    Evaluate();
}

void BattleField::Evaluate() {
    for (const Entry &he : heros) {
        if (!he.alive)
            continue;
        FieldCreature *hero = he.creature;
        // Cleared on each pass so the search for the nearest starts afresh and a hero who sees
        // nobody ends without a target. Enemies are not cleared here, so one behind a wall keeps
        // its last state.
        hero->SetCircleExist(false);
        for (const Entry &ee : enimies) {
            if (!ee.alive)
                continue;
            FieldCreature *enemy = ee.creature;
            host::Vec2 hp = hero->FieldWorldPosition();
            host::Vec2 ep = enemy->FieldWorldPosition();
            // Looked up by name for every cast, so a layer table set after we start still counts.
            if (host::Physics::Linecast(hp, ep, host::Physics::GetMask({"wall"})))
                continue; // out of sight: neither side changes
            // Points from the enemy to the hero, hence the negated form for the hero's angle. With
            // the hero at (3,4) and the enemy at (0,0) the distance is 5, and the angles are about
            // 53 degrees for the enemy and 233 for the hero.
            host::Vec2 d = hp - ep;
            float m = d.Length();
            if (m < enemy->GetViewRange()) {
                // The target goes in before the flag, because raising the flag also informs the
                // steering.
                enemy->SetCircleTarget(hero->FieldLocalPosition(), FrameTools::GetAngle(d.x, d.y), m, hero);
                enemy->SetCircleExist(true);
            } else {
                enemy->SetCircleExist(false);
            }
            // The exist flag is asked first because the stored distance may be left from an
            // earlier frame. With a range of 10 and enemies at 6, 4 and 5, the first is taken, the
            // second replaces it and the third is refused.
            if (m < hero->GetViewRange() && (!hero->GetCircleExist() || m < hero->GetCircleDistance())) {
                hero->SetCircleTarget(enemy->FieldLocalPosition(), FrameTools::GetAngle(-d.x, -d.y), m, enemy);
                hero->SetCircleExist(true);
            }
        }
    }
}

NURO_COMPONENT(BattleField);

} // namespace NuroGame
