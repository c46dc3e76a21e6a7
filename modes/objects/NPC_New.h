#pragma once
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

#include <string>
#include <vector>

namespace host {
class Armature;
class Collider2D;
class TmxMap;
struct ArmatureEvent;
} // namespace host

namespace NuroGame {

// The base of the interactive map objects: loads the object's armature from its NPCData row, sizes its two
// circles from the art's first "collision_size" event and tells the control panel over the bus when the
// hero's hit box walks into or out of its action range (NPC_IN / NPC_OUT [frame id, extra]).
//
// The template keeps the two colliders on child objects of their own, because a collider's layer is its
// object's: "collision" goes on "wall", "active" on "event". The root carries no body, so the range's
// contacts arrive on the "active" child, which forwards them here (NPCRangeRelay).
class NPC_New : public host::Component {
public:
    host::Ref<host::Collider2D> collision; // blocks the hero's movement body
    host::Ref<host::Collider2D> active;    // the action range, a trigger
    int active_frameID = 0;
    bool inited = false;
    host::Ref<host::Armature> armature_component;
    std::string start = "start";
    std::string normal = "normal";
    int extra_data = 0;
    host::Ref<host::TmxMap> map; // the room's map the object was placed on

    virtual void LoadWithKey(const std::string &key, host::TmxMap *map);
    virtual void event_listener_delegate(const std::string &type, const host::ArmatureEvent &event);
    virtual void OnContactEnter(host::Collider2D &other);
    virtual void OnContactExit(host::Collider2D &other);
    virtual void ActiveUI();
    virtual void InActiveUI();

    host::Armature *Armature() const;
    // True once LoadWithKey got past the armature: frame id, extra value, layers and name are set.
    bool Loaded() const { return loaded_; }

    // "" or "." for the root, else a child path: { "collision": "collision", "active": "active" }.
    void Load(const nlohmann::json &props) override;
    void OnTriggerEnter(host::Collider2D &other) override;
    void OnTriggerExit(host::Collider2D &other) override;

    // ExtraData as a whole number; 0 when empty or not one.
    static int ParseExtra(const std::string &text);
    // "Armatures/npc/door" -> "door" (the file name without its extension).
    static std::string ArmatureNameOf(const std::string &path);

protected:
    static bool IsHeroHitbox(const host::Collider2D &other);
    // Plays an animation with its own repeat count when there is an armature.
    void PlayAnimation(const std::string &name);

private:
    // The ranges the hero's hit box stands in, latest last. The control panel keeps one action only, so when
    // the hero leaves one of two ranges that overlap (the stairs and a door beside them), the one it still
    // stands in says so again.
    static std::vector<host::Ref<NPC_New>> &HeroRanges();
    bool Gone() const;

    bool loaded_ = false;
};

} // namespace NuroGame
