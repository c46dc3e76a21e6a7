#pragma once
#include "host/scene/Object.h"
#include "host/scene/Ref.h"
#include "kit/widgets/BSBlockItem.h"

namespace host {
class LayoutElement;
class Text;
} // namespace host

namespace NuroGame {

// One stage of the ladder in the selection window's scroll: its number and whether it was passed.
class SelectLevelItem : public BSBlockItem {
public:
    host::Ref<host::Text> text;
    host::Ref<host::Object> passpoint;
    host::Ref<host::Object> unpasspoint;
    host::Ref<host::Object> mask;
    host::Ref<host::LayoutElement> element;

    void Init(int index) override;
    void SetFocusPercent(float) override {}
    void Load(const nlohmann::json &props) override;
};

// A marker component of the window template's upper area; it has no behaviour.
class Selectleveltop : public host::Component {};

} // namespace NuroGame
