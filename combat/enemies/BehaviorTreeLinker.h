#pragma once
#include "core/resources/ResourceLoader.h"
#include "host/behaviour/BehaviourTree.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

#include <string>

namespace host {
class BehaviourTreeRunner;
}

namespace NuroGame {

// Tree assets go through the resource cache like every other resource ("Bt/bt1" reads Bt/bt1.xml).
template <> struct ResourceLoader<const host::BehaviourTree> {
    static std::shared_ptr<const host::BehaviourTree> Load(const std::string &path);
};

// One tree instance: the host's runner plus the creature it drives. Its object is active exactly while its
// creature is in play, and the runner only ticks while the object is active.
class BehaviorTreeLinker : public host::Component {
public:
    host::Ref<host::Component> creature; // the creature (a CreatureVerbs); null when this instance is free
    host::BehaviourTreeRunner *behaviorTree = nullptr;

    // Loads the tree through the cache and parks the instance switched off.
    void Init(const std::string &treeName);
    // The tree starts from its root for this creature.
    void CreatureConnect(host::Component *creature);
    void CreatureDisconnect();
    void CreatureActive(bool active);
    bool IsCreatureActive() const;
    bool IsFree() const { return !creature; }
    // The runner on our object, found (or added) on first use: a template made switched off has not woken.
    host::BehaviourTreeRunner *Runner();

    void Awake() override;
};

} // namespace NuroGame
