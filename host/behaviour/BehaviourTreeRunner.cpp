/*
 * Ticks a shared, read-only tree while keeping the progress to itself: each node has a State at
 * the same index, and the blackboard is a copy of the asset's. Tick enters Run at the root, which
 * recurses into the children and calls verbs on the owner. A node that returns Running keeps its
 * state for the next tick, while one that finishes clears itself and what lies below it. Restart
 * has to follow a change of tree, since it sizes the states to match.
 */
#include "host/behaviour/BehaviourTreeRunner.h"

#include "host/codec/Random.h"
#include "host/log/Log.h"
#include "host/loop/Time.h"
#include "host/scene/ComponentFactory.h"

#include <nlohmann/json.hpp>

#include <exception>

namespace host {

void BehaviourTreeRunner::SetTree(std::shared_ptr<const BehaviourTree> tree) {
    tree_ = std::move(tree);
    Restart();
}

bool BehaviourTreeRunner::LoadTree(const std::string &path) {
    SetTree(BehaviourTree::Load(path));
    return tree_ != nullptr;
}

void BehaviourTreeRunner::Load(const nlohmann::json &props) {
    if (auto it = props.find("tree"); it != props.end() && it->is_string())
        LoadTree(it->get<std::string>());
}

void BehaviourTreeRunner::Restart() {
    states_.assign(tree_ ? tree_->Nodes().size() : 0, State{});
    blackboard_ = tree_ ? tree_->Blackboard() : std::map<std::string, BtValue>{};
    last_ = BtStatus::Success;
}

void BehaviourTreeRunner::Update() {
    if (tree_ && owner_)
        Tick();
}

BtStatus BehaviourTreeRunner::Tick() {
    if (!tree_ || tree_->Root() < 0 || !owner_)
        return last_ = BtStatus::Failure;
    last_ = Run(tree_->Root());
    if (last_ != BtStatus::Running)
        Reset(tree_->Root());
    return last_;
}

// Children are started only through their parent, so an unstarted node has nothing to clear
// beneath it and the walk can stop there.
void BehaviourTreeRunner::Reset(int index) {
    State &s = states_[size_t(index)];
    if (!s.started)
        return;
    s = State{};
    for (int c : tree_->Nodes()[size_t(index)].children)
        Reset(c);
}

BtResult BehaviourTreeRunner::Call(const BehaviourTree::Node &node) {
    // A missing owner and a throwing verb both come back as Failure, leaving the parent node to
    // decide what follows.
    Component *owner = owner_.Get();
    if (!owner || !node.verb)
        return {BtStatus::Failure, {}};
    try {
        return node.verb->fn(*owner, node.args);
    } catch (const std::exception &e) {
        Log::Error("behaviour tree " + tree_->FileName() + ":" + std::to_string(node.line) + ": verb \"" +
                   node.verb->name + "\" threw: " + e.what());
    } catch (...) {
        Log::Error("behaviour tree " + tree_->FileName() + ":" + std::to_string(node.line) + ": verb \"" +
                   node.verb->name + "\" threw");
    }
    return {BtStatus::Failure, {}};
}

namespace {
// Text equals only the same text: the string "5" against the int 5 gives false for Eq, true for Ne
// and false for the ordering tests. Other values are compared as floats, whatever their types.
bool Compare(BehaviourTree::Compare op, const BtValue &a, const BtValue &b) {
    using C = BehaviourTree::Compare;
    bool text = std::holds_alternative<std::string>(a) || std::holds_alternative<std::string>(b);
    if (text) {
        const std::string *sa = std::get_if<std::string>(&a);
        const std::string *sb = std::get_if<std::string>(&b);
        bool eq = sa && sb && *sa == *sb;
        return op == C::Eq ? eq : op == C::Ne ? !eq : false;
    }
    float x = BehaviourVerbs::ToFloat(a), y = BehaviourVerbs::ToFloat(b);
    switch (op) {
    case C::Eq:
        return x == y;
    case C::Ne:
        return x != y;
    case C::Lt:
        return x < y;
    case C::Le:
        return x <= y;
    case C::Gt:
        return x > y;
    case C::Ge:
        return x >= y;
    case C::None:
        break;
    }
    return false;
}
} // namespace

BtStatus BehaviourTreeRunner::Run(int index) {
    using K = BehaviourTree::Kind;
    // These references point into tree_ and states_, so a verb must not swap or restart the tree
    // while Run is on the stack.
    const BehaviourTree::Node &node = tree_->Nodes()[size_t(index)];
    State &s = states_[size_t(index)];
    bool first = !s.started;
    s.started = true;
    const auto &kids = node.children;

    switch (node.kind) {
    case K::Sequence:
    case K::Selector: {
        // A sequence stops at its first failure, a selector at its first success.
        BtStatus stop = node.kind == K::Sequence ? BtStatus::Failure : BtStatus::Success;
        // The cursor outlives the tick: if the first child succeeded and the second is Running,
        // the next tick resumes at the second without running the first again.
        for (; s.cursor < int(kids.size()); ++s.cursor) {
            BtStatus r = Run(kids[size_t(s.cursor)]);
            if (r == BtStatus::Running)
                return r;
            if (r == stop) {
                Reset(index);
                return r;
            }
        }
        Reset(index);
        return stop == BtStatus::Failure ? BtStatus::Success : BtStatus::Failure;
    }
    case K::Parallel: {
        if (first)
            s.results.assign(kids.size(), BtStatus::Running);
        int successes = 0, failures = 0;
        // Finished children keep their result and are not run again; the others all get their
        // turn, even when the outcome is already settled.
        for (size_t i = 0; i < kids.size(); ++i) {
            if (s.results[i] == BtStatus::Running)
                s.results[i] = Run(kids[i]);
            successes += s.results[i] == BtStatus::Success;
            failures += s.results[i] == BtStatus::Failure;
        }
        int n = int(kids.size());
        BtStatus out = BtStatus::Running;
        // Success is tested first, so it wins when both conditions are met in one tick. With the
        // defaults, one success, one failure and one child still running give Failure.
        if (node.needAllSuccess ? successes == n : successes > 0)
            out = BtStatus::Success;
        else if (node.needAllFailure ? failures == n : failures > 0)
            out = BtStatus::Failure;
        else if (successes + failures == n)
            out = BtStatus::Failure; // all done, success not reached
        if (out != BtStatus::Running)
            Reset(index); // children still running are stopped
        return out;
    }
    case K::Inverter: {
        BtStatus r = Run(kids[0]);
        if (r == BtStatus::Running)
            return r;
        Reset(index);
        return r == BtStatus::Success ? BtStatus::Failure : BtStatus::Success;
    }
    case K::Succeeder: {
        BtStatus r = Run(kids[0]);
        if (r == BtStatus::Running)
            return r;
        Reset(index);
        return BtStatus::Success;
    }
    case K::Repeat: {
        // One round per tick at most, so a child that finishes at once never holds up the frame.
        BtStatus r = Run(kids[0]);
        if (r == BtStatus::Running)
            return r;
        // Only the child is cleared, because clearing this node would lose the count. A failed
        // round counts as well: with a count of 3 and a child that finishes at once, three ticks
        // give Running, Running, Success.
        Reset(kids[0]);
        s.count++;
        if (node.count > 0 && s.count >= node.count) {
            Reset(index);
            return BtStatus::Success;
        }
        return BtStatus::Running;
    }
    case K::Wait: {
        // The first tick only sets the clock, as that frame's time passed before the wait began.
        // With 0.5 seconds and frames of 0.25, the third tick succeeds; the small margin below
        // absorbs float rounding.
        if (first) {
            s.remaining = node.seconds;
        } else {
            s.remaining -= Time::DeltaTime();
        }
        if (s.remaining <= 1e-6f) {
            Reset(index);
            return BtStatus::Success;
        }
        return BtStatus::Running;
    }
    case K::Random: {
        if (first) {
            if (node.weights.empty()) {
                s.cursor = Random::Range(0, int(kids.size()));
            } else {
                float total = 0;
                for (float w : node.weights)
                    total += w;
                // With weights 1 and 3, a pick of 2.5 is not below 1, drops to 1.5 and lands on
                // the second child. The last child is the fallback if rounding carries the pick
                // past every weight.
                float pick = Random::Range(0.0f, total);
                s.cursor = int(kids.size()) - 1;
                for (size_t i = 0; i < kids.size(); ++i) {
                    if (pick < node.weights[i]) {
                        s.cursor = int(i);
                        break;
                    }
                    pick -= node.weights[i];
                }
            }
        }
        BtStatus r = Run(kids[size_t(s.cursor)]);
        if (r != BtStatus::Running)
            Reset(index);
        return r;
    }
    case K::Condition: {
        BtValue v;
        if (node.verb) {
            BtResult r = Call(node);
            if (r.status == BtStatus::Running)
                return BtStatus::Running;
            // With no comparison to make, a bool from the verb decides the result; for other
            // values the verb's status does.
            if (node.compare == BehaviourTree::Compare::None && !std::holds_alternative<bool>(r.value)) {
                Reset(index);
                return r.status;
            }
            v = r.value;
        } else {
            auto it = blackboard_.find(node.key);
            if (it != blackboard_.end())
                v = it->second;
        }
        bool ok = node.compare == BehaviourTree::Compare::None ? BehaviourVerbs::ToBool(v)
                                                               : Compare(node.compare, v, node.value);
        Reset(index);
        return ok ? BtStatus::Success : BtStatus::Failure;
    }
    case K::Action: {
        BtResult r = Call(node);
        // Stored even while the verb is still Running; a call that returns no value leaves the old
        // entry alone.
        if (!node.key.empty() && !std::holds_alternative<std::monostate>(r.value))
            blackboard_[node.key] = r.value;
        if (r.status != BtStatus::Running)
            Reset(index);
        return r.status;
    }
    case K::Set:
        blackboard_[node.key] = node.value;
        Reset(index);
        return BtStatus::Success;
    }
    return BtStatus::Failure;
}

NURO_COMPONENT(BehaviourTreeRunner);

} // namespace host
