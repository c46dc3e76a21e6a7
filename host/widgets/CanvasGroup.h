#pragma once
#include "host/scene/Component.h"

namespace host {

class Object;

// Fades a UI subtree and switches its interaction: alpha multiplies down the tree; interactable and
// blocksRaycasts off turn widgets inert and let pointers through. ignoreParentGroups stops the walk up.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Whether the groups above an object (itself included) let it be used, and take pointers.
    static bool AllowsInteraction(const Object *o);
    static bool AllowsRaycasts(const Object *o);
    void Load(const nlohmann::json &props) override;
};

} // namespace host
