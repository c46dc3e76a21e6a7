/*
 * Shows one number with the colour and animation of its kind, then hands its object back to the
 * template pool. InitPlay sets up each use, and the Complete listener added in Awake ends it. That
 * listener stays for the object's whole life, so reuse from the pool adds no second one. Load must
 * have bound the armature before Awake, or no listener is added.
 */
#include "combat/hud/HeadNumber.h"

#include "base/registry/DebugTool.h"
#include "core/resources/templatePoolModule.h"
#include "host/armature/Armature.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"

#include <cmath>
#include <cstdint>

namespace NuroGame {

namespace {
constexpr host::Color White{1, 1, 1, 1};
constexpr host::Color Yellow{1, 0.92156863f, 0.015686275f, 1};
constexpr host::Color Red{1, 0, 0, 1};
constexpr host::Color Green{0, 1, 0, 1};
} // namespace

// Both tables are indexed by the FlyNumType value, with the odd slots 1 to 7 holding the left
// variants. A new kind needs an entry at the same index in each.
const std::array<host::Color, 11> HeadNumber::colors{White, White, Yellow, Yellow, Red,  Red,
                                                     Red,   Red,   White,  White,  Green};
const std::array<const char *, 11> HeadNumber::actions{"normal_l", "normal_r", "baoji_l",     "baoji_r",
                                                       "hero_l",   "hero_r",   "herobaoji_l", "herobaoji_r",
                                                       "fire",     "poison",   "heal"};

std::string HeadNumber::NumberText(float number) {
    // rint rounds a half to the even neighbour, as the shown damage always did.
    double rounded = std::rint(std::fabs(static_cast<double>(number)));
    // NaN, infinity and values too large for the cast read as "0"; the limit lies just under the
    // int64_t maximum of about 9.22e18. Ordinary values: 2.5 gives "2", 3.5 gives "4" and -7.6
    // gives "8".
    if (!std::isfinite(rounded) || rounded > 9.0e18)
        return "0";
    return std::to_string(static_cast<int64_t>(rounded));
}

void HeadNumber::Load(const nlohmann::json &props) {
    if (auto *a = FrameParts::Find<host::Armature>(GetObject(), props, "armature"))
        armature = host::Ref<host::Armature>(a);
    if (auto *t = FrameParts::Find<host::Text>(GetObject(), props, "text"))
        text = host::Ref<host::Text>(t);
}

void HeadNumber::Awake() {
    host::Armature *a = armature.Get();
    if (!a)
        return;
    // The listener holds a Ref and checks it, so a Complete event after this component is gone
    // does nothing.
    host::Ref<HeadNumber> self(this);
    listener_ = a->AddListener(host::ArmatureEvent::Complete, [self](const host::ArmatureEvent &) {
        HeadNumber *number = self.Get();
        if (templatePoolModule *pool = number ? templatePoolModule::Instance() : nullptr)
            pool->Recycle(TemplatePath, number->GetObject());
    });
}

void HeadNumber::OnDestroy() {
    if (host::Armature *a = armature.Get())
        a->RemoveListener(listener_);
}

void HeadNumber::InitPlay(float number, FlyNumType kind, bool left) {
    int index = static_cast<int>(kind);
    if (index < 0 || index >= static_cast<int>(colors.size())) {
        DebugTool::LogError("HeadNumber: 未知的飘字类型 " + std::to_string(index));
        index = 0;
    }
    // Big (2) from the left becomes 3, "baoji_r". An odd value is already a left variant and
    // stays, and Fire, Poison and Heal have no sides.
    if (left && index <= static_cast<int>(FlyNumType::HeroBig) && index % 2 == 0)
        ++index;
    // A pooled object still carries its last use, so colour, text, scale and position are all set
    // again.
    if (host::Text *t = text.Get()) {
        t->color = colors[index];
        t->SetText(NumberText(number));
        t->GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
    }
    if (host::Armature *a = armature.Get())
        a->Play(actions[index], 1);
    GetTransform().SetLocalPosition({0, 0, 0});
}

NURO_COMPONENT(HeadNumber);

} // namespace NuroGame
