/*
 * Helpers the gear windows use to wire buttons, fill widgets and manage copied cells. Each one
 * does nothing when the widget or object it works on is null, so a template slot that was not
 * bound needs no check by the caller.
 */
#include "gear/items/GearUI.h"

#include "core/tools/FrameTools.h"
#include "core/tools/Tools.h"
#include "gear/guide/GuideTag.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Text.h"
#include "tables/rows/windows/GuideData.h"

#include <algorithm>

namespace NuroGame {

void GearUI::OnlyAction(host::Button *button, std::function<void()> action) {
    if (!button)
        return;
    button->RemoveAllListeners();
    // The action is tested here, before std::move below empties it.
    button->SetInteractable(static_cast<bool>(action));
    if (action)
        button->AddListener(std::move(action));
}

void GearUI::OnClick(host::Button *button, std::function<void()> action) {
    if (button && action)
        button->AddListener(std::move(action));
}

void GearUI::SetUsable(host::Button *button, bool usable) {
    if (!button)
        return;
    button->SetInteractable(usable);
    FrameTools::SetGray(button->GetObject(), !usable);
}

void GearUI::Sprite(host::Image *image, const std::string &path) {
    if (image)
        image->SetSprite(path);
}

void GearUI::Colour(host::Text *text, int colorId) {
    if (text)
        text->color = Tools::GetColor(colorId);
}

host::Object *GearUI::AddCell(host::Object *parent, host::Object *cellTemplate) {
    if (!cellTemplate)
        return nullptr;
    host::Object *copy = Tools::AddObject(parent ? parent : cellTemplate->Parent(), cellTemplate);
    if (copy)
        copy->SetActive(true);
    return copy;
}

void GearUI::ClearCells(host::Object *parent, host::Object *keep) {
    if (!parent)
        return;
    // The children are collected first, because detaching one shifts the indices of those after it
    // and a loop by index would skip some.
    std::vector<host::Object *> doomed;
    for (size_t i = 0; i < parent->ChildCount(); ++i)
        if (host::Object *child = parent->Child(i); child != keep && !child->IsDestroying())
            doomed.push_back(child);
    for (host::Object *child : doomed) {
        // Gone from the layout at once, destroyed at the end of the frame.
        child->SetActive(false);
        // Detached now, since destruction waits for the end of the frame: cells added in the same
        // frame then do not share the parent with the old ones.
        child->SetParent(nullptr, false);
        host::Object::Destroy(child);
    }
}

void GearUI::AddGuide(host::Object *cell, host::Button *button, int guideID) {
    if (!cell || !button)
        return;
    std::vector<int> steps = GuideData::GetKeys();
    if (std::find(steps.begin(), steps.end(), guideID) == steps.end())
        return;
    auto *tag = cell->AddComponent<GuideTag>();
    tag->guideID = guideID;
    tag->button = host::Ref<host::Button>(button);
    tag->fingerroot = host::Ref<host::Object>(cell);
    // Comes last, once the step, the button and the finger root are filled in.
    tag->UpdateUI();
}

void GearUI::MoveOnto(host::Object *mark, host::Object *target) {
    if (!mark || !target)
        return;
    // Parent first, then position: both positions below are relative to the parent, so zero has to
    // be set under the new one.
    mark->SetParent(target, false);
    if (auto *rt = mark->GetComponent<host::RectTransform>())
        rt->SetAnchoredPosition({0, 0});
    else
        mark->GetTransform().SetLocalPosition({0, 0, 0});
    mark->SetAsLastSibling();
}

} // namespace NuroGame
