/*
 * Holds what a stage window needs around its snapping list: the list's limits, the arrows, and the
 * hero and boss figures. The derived window supplies the list through List() and must set
 * max_select_level and max_show_level before it calls InitList. Drag notices then switch the
 * hero's animation, and ShowBoss swaps the boss when the focused stage changes.
 */
#include "modes/stages/StageListLogic.h"

#include "gear/heroes/HerosModule.h"
#include "gear/items/GearUI.h"
#include "host/armature/Armature.h"
#include "host/widgets/Button.h"
#include "kit/layout/TemplateRefs.h"
#include "kit/widgets/SnapScroll.h"

namespace NuroGame {

void StageListLogic::Load(const nlohmann::json &props) {
    StagePickLogic::Load(props);
    host::Object *root = GetObject();
    if (host::Object *o = TemplateRefs::FindObject(root, props, "creatureindex_node"))
        creatureindex_node = o;
    if (host::Object *o = TemplateRefs::FindObject(root, props, "creaturenode"))
        creaturenode = o;
    TemplateRefs::Read(root, props, "levelname", levelname);
    TemplateRefs::Read(root, props, "bossinfo", bossinfo);
    TemplateRefs::Read(root, props, "leftBtn", leftBtn);
    TemplateRefs::Read(root, props, "rightBtn", rightBtn);
    if (host::Object *o = TemplateRefs::FindObject(root, props, "passed_mask"))
        passed_mask = o;
}

void StageListLogic::InitList(SnapScroll *list) {
    list->notice_delegate_obj = GetObject();
    // Stages count from 1 and list indexes from 0: a max_select_level of 5 becomes index 4.
    list->SetMaxSelectIndex(max_select_level - 1);
    list->SetMaxShowIndex(max_show_level - 1);
}

void StageListLogic::WireArrows() {
    GearUI::OnClick(leftBtn.Get(), [this] {
        // The list is asked for at each click, so a window without one simply ignores the arrow.
        if (SnapScroll *s = List())
            s->Last();
    });
    GearUI::OnClick(rightBtn.Get(), [this] {
        // The stages shown beyond the last one the player may pick are a preview: the arrow stops before them.
        if (SnapScroll *s = List(); s && s->Index < s->MaxSelectIndex())
            s->Next();
    });
}

void StageListLogic::ShowHero() {
    HerosModule *heroes = HerosModule::Instance();
    creature_index = MakeFigure(heroes ? heroes->GetCurrentHero() : 0, creatureindex_node.Get());
}

void StageListLogic::ShowBoss(int creatureID) {
    // Neighbouring stages with the same boss keep the figure already standing there instead of
    // rebuilding it.
    if (creatureID == select_creatureID)
        return;
    select_creatureID = creatureID;
    // The old figure goes at once, before the new one is built under the same node.
    if (host::Armature *old = creature_enimy.Get())
        host::Object::DestroyImmediate(old->GetObject());
    creature_enimy = MakeFigure(select_creatureID, creaturenode.Get());
}

void StageListLogic::NoticeBeginDrag() {
    if (host::Armature *a = creature_index.Get())
        a->Play("walk1", 0);
}

void StageListLogic::NoticeEndDrag() {
    if (host::Armature *a = creature_index.Get())
        a->Play("stand1", 0);
}

} // namespace NuroGame
