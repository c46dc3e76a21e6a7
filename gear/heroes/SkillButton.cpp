/*
 * Shows one skill as an icon with a selection mark. Load binds the widgets, then Init sets the
 * skill and clears the selection, and the owner switches the mark through SetSelect.
 */
#include "gear/heroes/SkillButton.h"

#include "core/tools/FrameTools.h"
#include "gear/items/GearUI.h"
#include "gear/skills/SkillModule.h"
#include "host/scene/ComponentFactory.h"
#include "tables/rows/fire/SkillData.h"

namespace NuroGame {

void SkillButton::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    GearUI::Bind(button, root, props, "button");
    GearUI::Bind(icon, root, props, "icon");
    GearUI::Bind(selectcircle, root, props, "selectcircle");
    // A widget the props did not bind is taken from this component's own object, so a simple
    // template needs no paths.
    if (!button.Get())
        button = host::Ref<host::Button>(root->GetComponent<host::Button>());
    if (!icon.Get())
        icon = host::Ref<host::Image>(root->GetComponent<host::Image>());
}

void SkillButton::Init(int id, bool avalible) {
    skillID = id;
    SkillModule *skills = SkillModule::Instance();
    // An id of 0 or less, or an unknown skill, leaves the icon's present picture in place; the
    // graying is still applied.
    std::shared_ptr<const SkillData> skill = skills && id > 0 ? skills->GetSkill(id) : nullptr;
    if (host::Image *image = icon.Get()) {
        if (skill)
            image->SetSprite(skill->Icon);
        FrameTools::SetImageGray(image, !avalible);
    }
    SetSelect(false);
}

// The selection has no field of its own: the circle's visibility is the state.
bool SkillButton::Select() const {
    return GearUI::Shown(selectcircle);
}

void SkillButton::SetSelect(bool on) {
    GearUI::Show(selectcircle, on);
}

NURO_COMPONENT(SkillButton);

} // namespace NuroGame
