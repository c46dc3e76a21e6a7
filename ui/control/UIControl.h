#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "combat/creature/CMD.h"
#include "core/settings/ViewStyle.h"
#include "host/scene/Component.h"
#include "host/scene/Math.h"
#include "host/scene/Ref.h"

#include <array>
#include <memory>
#include <vector>

namespace host {
class Armature;
class Button;
class Image;
class Object;
class Text;
} // namespace host

namespace NuroGame {

class CreatureSoftdata;
class Nurodynamicstick;
class Nurostick;

// The in-stage control panel (window FRAME_ID_CONTROL): the two sticks, the action button of the map object
// the hero stands at, three skill buttons with cooldown masks and locks, the fire slots of the weapon's main
// skill and the bag button. The hero polls it through Control_Interface; the settings pick one of four layouts.
// Every widget reference comes from the template.
class UIControl : public host::Component, public Control_Interface {
public:
    using ViewStyle = NuroGame::ViewStyle;
    static constexpr int SKILL_NUM = 3;
    static constexpr int FIRE_MAXNUM = 3;
    // Layout table columns: stick, dynamicstick, activeobjrect, activeobjcircle, buttons 0..2, bag_button.
    static constexpr int LayoutElements = 8;
    struct LayoutCell {
        float x;
        float y;
        bool shown;
    };
    static const std::array<std::array<LayoutCell, LayoutElements>, 4> Layout;
    static const std::array<std::array<float, LayoutElements>, 4> LayoutRotation;
    static constexpr float LayoutTweenSeconds = 0.5f;

    std::shared_ptr<CreatureSoftdata> Softdata;
    std::vector<host::Ref<host::Button>> buttons;
    host::Ref<host::Object> activeobjrect;
    host::Ref<host::Object> activeobjcircle;
    host::Ref<host::Button> active_button_rect;
    host::Ref<host::Button> active_button_circle;
    host::Ref<host::Button> bag_button;
    std::vector<host::Ref<host::Text>> text;
    host::Ref<Nurostick> stick;
    host::Ref<Nurodynamicstick> dynamicstick;
    std::vector<host::Ref<host::Image>> skill_masks;
    host::Ref<host::Object> heavyobj;
    std::vector<host::Ref<host::Text>> locktext;
    std::vector<host::Ref<host::Object>> lockobj;
    std::vector<host::Ref<host::Image>> fireIcons;
    std::vector<host::Ref<host::Armature>> fireEffects;
    std::vector<host::Ref<host::Image>> fireMasks;
    CMD cmd;
    int active_frameID = -1;
    int active_index = 0;
    std::array<int, SKILL_NUM> lastCD{};
    bool error = false;

    UIControl();

    // ---- Control_Interface
    CMD GetCMD() override;
    void ClearCmd() override {}
    void SetSoftdata(std::shared_ptr<CreatureSoftdata> softdata) override { Softdata = std::move(softdata); }

    // ---- layout
    void ApplyViewStyle(ViewStyle style, bool animate);
    // The eight laid-out objects in table order (null where the template lacks one).
    std::array<host::Object *, LayoutElements> LayoutObjects() const;

    // ---- refreshes
    void Binding();
    void UpdateSkillButtons();
    void UpdateFireIcons();
    void UpdateActiveVisible();
    void UpdateHeavy();
    void UpdateSkillCD();
    void UpdateFireCD();
    void OnActiveClick(bool round);
    void OnBagClick();

    // ---- notice handlers
    void OnHeroEnter(NoticeID id, Args *args);
    void OnHeroExit(NoticeID id, Args *args);
    void OnNpcIn(NoticeID id, Args *args);
    void OnNpcOut(NoticeID id, Args *args);
    void OnSkillChanged(NoticeID id, Args *args);
    void OnHeavy(NoticeID id, Args *args);
    void OnWeaponData(NoticeID id, Args *args);
    void OnViewStyle(NoticeID id, Args *args);

    // ---- host callbacks
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    // Template properties: every field above by name, a path from this object (arrays as lists of paths).
    void Load(const nlohmann::json &props) override;

private:
    // The main skill of the current hero's weapon: (skill id, weapon id); 0 skill id when there is none.
    std::pair<int, int> MainSkill() const;
    void PlayEffect(size_t index, const char *animation);
    bool registered_ = false;
};

} // namespace NuroGame
