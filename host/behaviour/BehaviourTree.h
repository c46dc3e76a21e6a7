#pragma once
#include "host/behaviour/BehaviourVerbs.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {

// A behaviour-tree asset: our own XML (docs/behaviour-trees.md), parsed once per path and shared by every
// runner of that tree. Loading checks every verb name and its arguments against BehaviourVerbs, so a tree
// that names a verb nobody registered fails at load with the file, the node and its line.
class BehaviourTree {
public:
    enum class Kind { Sequence, Selector, Parallel, Inverter, Succeeder, Repeat, Wait, Random, Condition, Action, Set };
    enum class Compare { None, Eq, Ne, Lt, Le, Gt, Ge };
    struct Node {
        Kind kind = Kind::Sequence;
        int line = 0;
        std::vector<int> children;
        const BehaviourVerbs::Verb *verb = nullptr;
        std::vector<BtValue> args;
        std::string key; // blackboard key: condition and set read or write it; action stores its value there
        BtValue value;   // set: the value; condition: what the result is compared with
        Compare compare = Compare::None;
        float seconds = 0;           // wait
        int count = 0;               // repeat: 0 for ever
        bool needAllSuccess = true;  // parallel: success when all (else one) succeed
        bool needAllFailure = false; // parallel: failure when all (else one) fail
        std::vector<float> weights;  // random
    };

    // Through the resources ("Bt/bt1" finds Bt/bt1.xml); cached by path. Null, with the error logged, when
    // the file is missing or malformed.
    static std::shared_ptr<const BehaviourTree> Load(const std::string &path);
    static std::shared_ptr<const BehaviourTree> Parse(const std::string &text, const std::string &fileName);
    static void ClearCache();

    const std::string &Name() const { return name_; }
    const std::string &FileName() const { return file_; }
    const std::vector<Node> &Nodes() const { return nodes_; }
    int Root() const { return root_; }
    const std::map<std::string, BtValue> &Blackboard() const { return blackboard_; }

private:
    std::string name_;
    std::string file_;
    std::vector<Node> nodes_;
    int root_ = -1;
    std::map<std::string, BtValue> blackboard_;
    friend class BehaviourTreeParser;
};

} // namespace host
