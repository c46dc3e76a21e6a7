/*
 * Fills the parts that stage-picking windows have in common: the widgets named in the template, a
 * row of drop icons and one bubble shared by all of those icons. Load has to run first, because
 * InitPick and ShowDrops work through the references it reads. A window turns item types into Drop
 * values with ItemDrops and hands them to ShowDrops; a tap on a copied icon then goes through
 * ShowBubble, and tabbtn puts the bubble away through HideBubble.
 */
#include "modes/stages/StagePickLogic.h"

#include "base/bus/NoticeUI.h"
#include "core/tools/Tools.h"
#include "core/tools/ToolsInGame.h"
#include "gear/items/GearUI.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"
#include "kit/layout/TemplateRefs.h"
#include "tables/rows/economy/ItemData.h"

namespace NuroGame {

void StagePickLogic::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    TemplateRefs::Read(root, props, "bg", bg);
    TemplateRefs::Read(root, props, "start", start);
    TemplateRefs::Read(root, props, "close", close);
    if (host::Object *o = TemplateRefs::FindObject(root, props, "tabbar"))
        tabbar = o;
    TemplateRefs::Read(root, props, "tabtitle", tabtitle);
    TemplateRefs::Read(root, props, "tabinfo", tabinfo);
    TemplateRefs::Read(root, props, "tabbtn", tabbtn);
}

std::vector<StagePickLogic::Drop> StagePickLogic::ItemDrops(const std::vector<int> &types) {
    std::vector<Drop> drops;
    for (int type : types) {
        // Types of 0 or less leave no icon, so {5, 0, 7} gives two drops. A positive type without
        // a row still gives one, with empty texts and the template's picture.
        if (type <= 0)
            continue;
        Drop drop;
        if (auto row = ItemData::GetData(type)) {
            if (row->IconArray.size() > Tools::IconSelectShow)
                drop.icon = row->IconArray[Tools::IconSelectShow];
            drop.title = row->Name;
            drop.info = row->Info;
        }
        drops.push_back(std::move(drop));
    }
    return drops;
}

host::Armature *StagePickLogic::MakeFigure(int creatureID, host::Object *parent) {
    return ToolsInGame::CreateCreatureFigure(creatureID, parent);
}

void StagePickLogic::ClearCopies(host::Object *content, host::Object *templateObject) {
    if (!content)
        return;
    // Runs from the last child down, so that destroying one does not shift those still to be
    // visited. The test comes before the decrement, which ends the unsigned index at 0 without
    // wrapping.
    for (size_t i = content->ChildCount(); i-- > 0;) {
        host::Object *child = content->Child(i);
        if (child != templateObject)
            host::Object::DestroyImmediate(child);
    }
}

void StagePickLogic::InitPick(int id) {
    frameID = id;
    HideBubble();
    GearUI::OnClick(tabbtn.Get(), [this] { HideBubble(); });
    GearUI::OnClick(close.Get(), [this] { NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID}); });
}

void StagePickLogic::ShowDrops(host::Object *content, host::Button *temp, const std::vector<Drop> &drops) {
    if (!content || !temp)
        return;
    ClearCopies(content, temp->GetObject());
    for (const Drop &drop : drops) {
        host::Object *copy = Tools::AddObject(content, temp->GetObject());
        if (!copy)
            continue;
        copy->SetActive(true);
        if (auto *image = copy->GetComponent<host::Image>(); image && drop.icon)
            image->SetSprite(*drop.icon);
        // The listener outlives this call, so it holds a reference to the icon and its own copy of
        // the drop instead of pointing into the caller's vector.
        host::Ref<host::Object> at(copy);
        if (auto *button = copy->GetComponent<host::Button>())
            button->AddListener([this, at, drop] { ShowBubble(at.Get(), drop.title, drop.info); });
    }
}

void StagePickLogic::ShowBubble(host::Object *at, const std::string &title, const std::string &info) {
    host::Object *bubble = tabbar.Get();
    if (!bubble)
        return;
    // Without an icon to stand at, the bubble opens where it last stood.
    if (at)
        bubble->GetTransform().SetPosition(at->GetTransform().Position());
    FrameParts::SetKey(tabtitle.Get(), title);
    FrameParts::SetKey(tabinfo.Get(), info);
    bubble->SetActive(true);
    bubble->SetAsLastSibling();
}

void StagePickLogic::HideBubble() {
    GearUI::Show(tabbar.Get(), false);
}

} // namespace NuroGame
