/*
 * Answers scroll requests with neutral results: a material id comes back unchanged, no scroll
 * waits to be pushed, and charging or pushing changes nothing.
 */
#include "modes/scrolls/ScrollModule.h"

#include "core/registry/RootModule.h"

namespace NuroGame {

ScrollModule *ScrollModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<ScrollModule>() : nullptr;
}

void ScrollModule::Init() {}

int ScrollModule::GetFinalMaterialID(int materialId) const {
    return materialId;
}

void ScrollModule::ToEnergy(int, int) {}

void ScrollModule::GetScrollPushed(int) {}

bool ScrollModule::HasScrollCanPush() const {
    return false;
}

} // namespace NuroGame
