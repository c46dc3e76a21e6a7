#pragma once
#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/scene/Ref.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace NuroGame {

// What the gear windows share when they read their templates and switch their parts: a template names each
// part by its path below the component's object.
class GearUI {
public:
    // Cells of a grid of `col` columns holding `items`: at least `blank` empty ones, else whole rows.
    static int GridCells(int items, int blank, int col) {
        return items > blank ? (items + col - 1) / col * col : blank;
    }
    // Template slots under the one rule of FrameParts.
    template <class T>
    static void Bind(host::Ref<T> &ref, host::Object *root, const nlohmann::json &props, const char *key) {
        FrameParts::Bind(ref, root, props, key);
    }
    template <class T>
    static void BindAll(std::vector<host::Ref<T>> &refs, host::Object *root, const nlohmann::json &props,
                        const char *key) {
        FrameParts::BindAll(refs, root, props, key);
    }

    static void Show(host::Object *o, bool on) {
        if (o)
            o->SetActive(on);
    }
    static void Show(host::Component *c, bool on) {
        if (c)
            c->GetObject()->SetActive(on);
    }
    template <class T> static void Show(const host::Ref<T> &ref, bool on) { Show(ref.Get(), on); }
    template <class T> static bool Shown(const host::Ref<T> &ref) {
        if constexpr (std::is_same_v<T, host::Object>)
            return ref.Get() && ref.Get()->ActiveSelf();
        else
            return ref.Get() && ref.Get()->GetObject()->ActiveSelf();
    }

    // The action becomes the button's only one; without an action the button stops reacting.
    static void OnlyAction(host::Button *button, std::function<void()> action);
    // Adds the action beside the ones the button has.
    static void OnClick(host::Button *button, std::function<void()> action);
    // A button that does not react and is drawn grey, or one that reacts and is drawn normally.
    static void SetUsable(host::Button *button, bool usable);

    static void Plain(host::Text *text, const std::string &value) { FrameParts::SetPlain(text, value); }
    // A table's text key, shown in the device language.
    static void Key(host::Text *text, const std::string &key) { FrameParts::SetKey(text, key); }
    static void Sprite(host::Image *image, const std::string &path);
    // The row of ColorData as the text's colour.
    static void Colour(host::Text *text, int colorId);

    // A copy of a hidden cell template, shown, under the parent (the template's own parent when none).
    static host::Object *AddCell(host::Object *parent, host::Object *cellTemplate);
    // Removes every child of the parent but the template.
    static void ClearCells(host::Object *parent, host::Object *keep);
    // The guide finger of a guide step on a cell's button; nothing when the guide table has no such step.
    static void AddGuide(host::Object *cell, host::Button *button, int guideID);
    // Puts a selection mark on a cell: into it, centred, over what the cell shows.
    static void MoveOnto(host::Object *mark, host::Object *target);
};

} // namespace NuroGame
