#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "core/items/ItemObj.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

#include <memory>
#include <string>

namespace host {
class Armature;
class CircleCollider2D;
class Collider2D;
class TmxMap;
struct ArmatureEvent;
} // namespace host

namespace NuroGame {

// The reward chest a stage leaves in its last room: it rises out of the ground, offers the action button
// while the hero stands beside it and, on OPEN_BOX with its number, opens once and hands over its reward (or,
// with none given, weapons of its quality for the current stage).
class NPC_Box : public host::Component {
public:
    static constexpr int MaxQuality = 4;

    host::Ref<host::CircleCollider2D> collision; // blocks the hero, layer "wall"
    host::Ref<host::CircleCollider2D> active;    // the action range, layer "event"
    int active_frameID = 0;                      // from the art's "show_ui" event
    int active_quality = 0;
    int active_index = 0;
    bool opened = false;
    host::Ref<host::Armature> armature;
    std::shared_ptr<ItemObjList> DropList; // null: the chest rolls weapons when opened
    host::Ref<host::TmxMap> map;

    void SetDropList(const ItemObjList &list) { DropList = std::make_shared<ItemObjList>(list); }
    void LoadBox(int quality, host::TmxMap *map, int index);
    void event_listener_delegate(const std::string &type, const host::ArmatureEvent &event);
    void ActiveUI();
    void InActiveUI();
    void HandleOpenBox(NoticeID id, Args *args);

    // "weaponbox0" ... "weaponbox4"; empty for any other quality.
    static std::string ArmatureNameFor(int quality);

    void OnTriggerEnter(host::Collider2D &other) override;
    void OnTriggerExit(host::Collider2D &other) override;
    void Load(const nlohmann::json &props) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Play(const std::string &animation);
};

} // namespace NuroGame
