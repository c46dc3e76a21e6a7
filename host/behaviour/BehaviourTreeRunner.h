#pragma once
#include "host/behaviour/BehaviourTree.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace host {

// Runs one tree for one owner, a tick per rendered frame in Update. Since Update runs only while the
// runner's object is active in the hierarchy (and the runner enabled), a tree pauses where it was when its
// object is switched off (its waits stop counting too) and goes on from there when it is switched on again.
// A tree that finishes (success or failure) starts again from its root on the next tick.
class BehaviourTreeRunner : public Component {
public:
    void SetTree(std::shared_ptr<const BehaviourTree> tree);
    // Loads through the resource cache; false (and a logged error) when it does not load.
    bool LoadTree(const std::string &path);
    const std::shared_ptr<const BehaviourTree> &Tree() const { return tree_; }
    void SetOwner(Component *owner) { owner_ = owner; }
    Component *Owner() const { return owner_.Get(); }

    // Starts the tree over: every node's progress and the blackboard go back to the asset's.
    void Restart();
    // One tick, as Update does; the status of the root (Running while it runs).
    BtStatus Tick();
    BtStatus LastStatus() const { return last_; }

    std::map<std::string, BtValue> &Blackboard() { return blackboard_; }

    void Update() override;
    void Load(const nlohmann::json &props) override;

private:
    struct State {
        bool started = false;
        int cursor = 0;
        int count = 0;
        float remaining = 0;
        std::vector<BtStatus> results; // parallel: finished children
    };
    BtStatus Run(int index);
    void Reset(int index);
    BtResult Call(const BehaviourTree::Node &node);

    std::shared_ptr<const BehaviourTree> tree_;
    Ref<Component> owner_;
    std::vector<State> states_;
    std::map<std::string, BtValue> blackboard_;
    BtStatus last_ = BtStatus::Success;
};

} // namespace host
