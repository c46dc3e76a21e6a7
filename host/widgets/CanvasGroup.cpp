/*
 * Answers whether an object may be used or hit by climbing from it through its parents and reading
 * the enabled groups on the way. The first group with the asked switch off refuses; a group that
 * ignores its parents ends the climb with a yes.
 */
#include "host/widgets/CanvasGroup.h"

#include "host/render/Props.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"

namespace host {

bool CanvasGroup::AllowsInteraction(const Object *o) {
    for (; o; o = o->Parent()) {
        for (CanvasGroup *g : o->GetComponents<CanvasGroup>()) {
            if (!g->Enabled())
                continue;
            // Tested before ignoreParentGroups, so a group that is off itself still refuses.
            if (!g->interactable)
                return false;
            if (g->ignoreParentGroups)
                return true;
        }
    }
    // The root was reached without a refusal.
    return true;
}

bool CanvasGroup::AllowsRaycasts(const Object *o) {
    for (; o; o = o->Parent()) {
        for (CanvasGroup *g : o->GetComponents<CanvasGroup>()) {
            if (!g->Enabled())
                continue;
            if (!g->blocksRaycasts)
                return false;
            if (g->ignoreParentGroups)
                return true;
        }
    }
    return true;
}

void CanvasGroup::Load(const nlohmann::json &props) {
    Props::Read(props, "alpha", alpha);
    Props::Read(props, "interactable", interactable);
    Props::Read(props, "blocksRaycasts", blocksRaycasts);
    Props::Read(props, "ignoreParentGroups", ignoreParentGroups);
}

NURO_COMPONENT(CanvasGroup);

} // namespace host
