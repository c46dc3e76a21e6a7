#pragma once
#include "combat/hud/FlyNumType.h"
#include "host/scene/Component.h"
#include "host/scene/Math.h"
#include "host/scene/Ref.h"

#include <array>
#include <string>

namespace host {
class Armature;
class Text;
} // namespace host

namespace NuroGame {

// The number that pops out of a creature when its hit points change. Pooled: it goes back to the pool when
// its animation completes.
class HeadNumber : public host::Component {
public:
    static constexpr const char *TemplatePath = "Prefabs/HeadNumber";
    static const std::array<host::Color, 11> colors;
    static const std::array<const char *, 11> actions;

    host::Ref<host::Armature> armature;
    host::Ref<host::Text> text;

    void InitPlay(float number, FlyNumType kind, bool left);
    // The text a number shows: its absolute value rounded half to even.
    static std::string NumberText(float number);

    void Load(const nlohmann::json &props) override;
    void Awake() override;
    void OnDestroy() override;

private:
    int listener_ = 0;
};

} // namespace NuroGame
