/*
 * Fills one row of the stage ladder: Load picks the widgets out of the template's properties, then
 * Init turns the zero-based row index into a stage number and shows either the passed or the
 * unpassed look.
 */
#include "modes/stages/SelectLevelItem.h"

#include "core/progress/LevelModule.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/LayoutElement.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"
#include "kit/layout/TemplateRefs.h"

#include <string>

namespace NuroGame {

namespace {

void Show(const host::Ref<host::Object> &o, bool shown) {
    if (host::Object *obj = o.Get())
        obj->SetActive(shown);
}

host::Object *Part(host::Object *self, const nlohmann::json &props, const char *key) {
    return TemplateRefs::FindObject(self, props, key);
}

} // namespace

void SelectLevelItem::Load(const nlohmann::json &props) {
    TemplateRefs::Read(GetObject(), props, "text", text);
    TemplateRefs::Read(GetObject(), props, "element", element);
    // A key that finds no object leaves the reference as it was.
    if (host::Object *o = Part(GetObject(), props, "passpoint"))
        passpoint = o;
    if (host::Object *o = Part(GetObject(), props, "unpasspoint"))
        unpasspoint = o;
    if (host::Object *o = Part(GetObject(), props, "mask"))
        mask = o;
}

void SelectLevelItem::Init(int index) {
    LevelModule *level = LevelModule::Instance();
    // Row 2 is stage 3: with Maxpassed at 3 it counts as passed, while row 3 (stage 4) is still
    // masked. Without a LevelModule every row shows as unpassed.
    const bool passed = level && level->Maxpassed() >= index + 1;
    // Copies of the row template would all share its name; the stage number tells them apart.
    GetObject()->SetName("SelectLevelStage" + std::to_string(index + 1));
    FrameParts::SetPlain(text.Get(), std::to_string(index + 1));
    if (host::Text *t = text.Get())
        t->GetObject()->SetActive(true);
    Show(passpoint, passed);
    Show(unpasspoint, !passed);
    Show(mask, !passed);
}

NURO_COMPONENT(SelectLevelItem);
NURO_COMPONENT(Selectleveltop);

} // namespace NuroGame
