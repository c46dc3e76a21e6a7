/*
 * Binds one tree runner to one creature at a time. Init gives the runner its tree and parks the
 * object, CreatureConnect sets the owner and wakes it, and CreatureDisconnect undoes both while
 * the tree stays loaded for the next creature.
 */
#include "combat/enemies/BehaviorTreeLinker.h"

#include "core/resources/CacheModule.h"
#include "host/behaviour/BehaviourTreeRunner.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"

namespace NuroGame {

std::shared_ptr<const host::BehaviourTree> ResourceLoader<const host::BehaviourTree>::Load(const std::string &path) {
    return host::BehaviourTree::Load(path);
}

host::BehaviourTreeRunner *BehaviorTreeLinker::Runner() {
    if (!behaviorTree)
        behaviorTree = GetObject()->GetComponent<host::BehaviourTreeRunner>();
    if (!behaviorTree)
        behaviorTree = GetObject()->AddComponent<host::BehaviourTreeRunner>();
    return behaviorTree;
}

void BehaviorTreeLinker::Awake() {
    Runner();
}

void BehaviorTreeLinker::Init(const std::string &treeName) {
    std::shared_ptr<const host::BehaviourTree> tree;
    // Without a cache module the tree stays null, and the runner is given that.
    if (CacheModule *cache = CacheModule::Instance())
        tree = cache->Load<const host::BehaviourTree>(treeName);
    // A tree that does not load leaves an instance that does nothing; it is pooled all the same.
    Runner()->SetTree(std::move(tree));
    GetObject()->SetActive(false);
}

void BehaviorTreeLinker::CreatureConnect(host::Component *target) {
    creature = host::Ref<host::Component>(target);
    Runner()->SetOwner(target);
    Runner()->Restart(); // a reused instance must not carry its last creature's progress
    // Switched on last, so the runner cannot tick before it has its new owner and a fresh start.
    GetObject()->SetActive(true);
}

void BehaviorTreeLinker::CreatureDisconnect() {
    // Clearing this reference is what makes IsFree true and the instance reusable.
    creature = host::Ref<host::Component>();
    Runner()->SetOwner(nullptr);
    GetObject()->SetActive(false);
}

// Only the object is switched; the creature stays bound, so an inactive instance is not free for
// others.
void BehaviorTreeLinker::CreatureActive(bool active) {
    GetObject()->SetActive(active);
}

bool BehaviorTreeLinker::IsCreatureActive() const {
    return GetObject()->ActiveInHierarchy();
}

NURO_COMPONENT(BehaviorTreeLinker);

} // namespace NuroGame
