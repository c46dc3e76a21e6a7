#pragma once
#include "combat/fire/FireNode.h"
#include "host/scene/Object.h"
#include "host/scene/Ref.h"

#include <memory>

namespace NuroGame {

// The record of one fire, copied at every hand-over (fire to routine, routine to bullet, bullet to its
// chained fires). The node is shared, never copied: a child carry points into its parent's tree.
struct BulletDynamicCarry {
    int Collisions = 0;                       // hits landed by the bullet holding this copy
    std::shared_ptr<const FireNode> Firenode; // the node being fired
    host::Ref<host::Object> Shoottans;        // the object the fire shoots from
    float Angle = 0;                          // degrees, 0 along +x, counter-clockwise
    int Generation = 0;                       // 0 for a skill's roots, parent's + 1 for a chained fire

    // The node's own fire id, 0 without a node.
    int FireID() const { return Firenode ? Firenode->fireID : 0; }
    // A pointer to a child of this carry's node that keeps the whole tree alive.
    std::shared_ptr<const FireNode> Child(size_t index) const {
        return std::shared_ptr<const FireNode>(Firenode, &Firenode->next[index]);
    }
};

} // namespace NuroGame
