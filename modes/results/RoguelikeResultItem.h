#pragma once
#include "core/items/ItemObj.h"
#include "host/scene/Component.h"
#include "host/scene/Ref.h"

namespace host {
class Armature;
class Image;
class Text;
} // namespace host

namespace NuroGame {

// One material of a run's result: its icon and amount, which turn into the icon of the scroll the material
// charged, or empty when it charged none.
class RoguelikeResultItem : public host::Component {
public:
    static constexpr const char *EffectData = "Armatures/ui/scroll_turn_Data";
    static constexpr const char *EffectName = "scroll_turn";

    host::Ref<host::Text> text;
    host::Ref<host::Image> icon;
    host::Ref<host::Armature> effect;

    void Load(const nlohmann::json &props) override;
    void ShowMaterial(const ItemObj &item);
    void TurnToScroll(const ItemObj &item);
    // The scroll icon and the energy it got, at the effect's "change" event.
    void ShowScroll(int scrollID, int amount);
};

} // namespace NuroGame
