#pragma once
#include "host/loop/Routine.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

namespace host {
class Armature;
class Image;
} // namespace host

namespace NuroGame {

struct ItemObj;
class TextEx;

// One pickup line of the fight tips.
class UITips_weapon_item : public host::Component {
public:
    host::Ref<host::Armature> armature;
    host::Ref<host::Image> icon;
    host::Ref<TextEx> text;
    bool dying = false;
    bool dead = false;

    void Reset();
    void LoadAndIn(const ItemObj &item);
    // Plays "out" and marks the line dead one second of game time later.
    void StartToDie();

    void Load(const nlohmann::json &props) override;

private:
    void PlayArmature(const char *name);
    host::Routine Die();
};

} // namespace NuroGame
