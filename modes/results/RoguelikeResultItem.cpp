/*
 * Shows one slot in two phases: a material's icon with its amount, then the scroll that material
 * maps to. ShowMaterial sets the first phase and hides the effect. TurnToScroll looks up the
 * scroll and either empties the slot, switches at once, or plays the effect and lets its "change"
 * event call ShowScroll.
 */
#include "modes/results/RoguelikeResultItem.h"

#include "gear/scrolls/ScrollModule.h"
#include "host/armature/Armature.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Object.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"
#include "tables/rows/economy/MaterialData.h"
#include "tables/rows/scrolls/Roguelike_ScrollData.h"

namespace NuroGame {

void RoguelikeResultItem::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    text = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "text"));
    icon = host::Ref<host::Image>(FrameParts::Find<host::Image>(root, props, "icon"));
    effect = host::Ref<host::Armature>(FrameParts::Find<host::Armature>(root, props, "effect"));
}

void RoguelikeResultItem::ShowMaterial(const ItemObj &item) {
    if (host::Armature *a = effect.Get())
        a->GetObject()->SetActive(false);
    if (host::Image *image = icon.Get()) {
        // Without a table row the sprite already on the image stays. The native size is taken
        // after the sprite is set, as it depends on it.
        if (auto row = MaterialData::GetData(item.itemID))
            image->SetSprite(row->icon);
        image->SetNativeSize();
    }
    FrameParts::SetPlain(text.Get(), "x" + std::to_string(item.itemValue));
}

void RoguelikeResultItem::TurnToScroll(const ItemObj &item) {
    ScrollModule *scrolls = ScrollModule::Instance();
    const int scrollID = scrolls ? scrolls->Material2Energy(item.itemID) : 0;
    // A missing ScrollModule gives 0 as well, so the slot is emptied in that case too.
    if (scrollID <= 0) {
        if (host::Armature *a = effect.Get())
            a->GetObject()->SetActive(false);
        if (host::Image *image = icon.Get())
            image->GetObject()->SetActive(false);
        if (host::Text *t = text.Get())
            t->GetObject()->SetActive(false);
        return;
    }
    // Without an armature no "change" event would ever come, so the scroll is shown directly.
    host::Armature *a = effect.Get();
    if (!a) {
        ShowScroll(scrollID, item.itemValue);
        return;
    }
    a->GetObject()->SetActive(true);
    // The listener runs later, so it holds a Ref that it tests again and copies of the numbers;
    // item is the caller's object and may be gone by then.
    host::Ref<RoguelikeResultItem> self(this);
    const int amount = item.itemValue;
    a->AddListener(host::ArmatureEvent::FrameEvent, [self, scrollID, amount](const host::ArmatureEvent &e) {
        if (RoguelikeResultItem *slot = self.Get(); slot && e.name == "change")
            slot->ShowScroll(scrollID, amount);
    });
    // Played last, so the listener is in place before the first frame event.
    a->Play("start", 1);
}

void RoguelikeResultItem::ShowScroll(int scrollID, int amount) {
    if (host::Image *image = icon.Get()) {
        if (auto row = Roguelike_ScrollData::GetData(scrollID))
            image->SetSprite(row->icon);
        image->SetNativeSize();
    }
    FrameParts::SetPlain(text.Get(), "+" + std::to_string(amount));
}

NURO_COMPONENT(RoguelikeResultItem);

} // namespace NuroGame
