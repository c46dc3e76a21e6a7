/*
 * Runs the talent window for one hero. InitWithObjects gathers the line images and talent nodes,
 * wires the buttons and draws the first state. After that a click only asks the hero's
 * SingleHeroTalent to change something, and the redraw is left to the four notice handlers
 * registered in OnEnable. RefreshHero draws what belongs to the hero, SetState what belongs to the
 * chosen talent, and SetLine the links between nodes. They share heroid, curtalentid and the two
 * collected lists, and the handlers ignore notices until inited_ is set.
 */
#include "gear/talents/TalentLogic.h"

#include "base/bus/NoticeUI.h"
#include "core/cost/CostTool.h"
#include "core/locale/LocalModule.h"
#include "core/profile/DataModule.h"
#include "core/tools/Tools.h"
#include "gear/heroes/HeroShortDesc.h"
#include "gear/heroes/HerosModule.h"
#include "gear/items/GearUI.h"
#include "gear/talents/SingleHeroTalent.h"
#include "gear/talents/TalentIconItem.h"
#include "gear/talents/TalentModule.h"
#include "gear/talents/TalentTool.h"
#include "host/armature/Armature.h"
#include "host/scene/ComponentFactory.h"
#include "tables/rows/creatures/RoleLvData.h"
#include "tables/rows/talents/TalentData.h"
#include "tables/rows/talents/TalentLineData.h"

namespace NuroGame {

namespace {

// Walks the tree depth first, taking a child before its own children, and goes on below a child
// that matched. The resulting order matters: SetLine addresses items and lineImgs by position, so
// moving objects in the scene changes which line belongs to which table row. A null root adds
// nothing.
template <class T> void Collect(host::Object *o, std::vector<host::Ref<T>> &out) {
    for (size_t i = 0; o && i < o->ChildCount(); ++i) {
        host::Object *child = o->Child(i);
        if (T *c = child->GetComponent<T>())
            out.emplace_back(c);
        Collect(child, out);
    }
}

} // namespace

void TalentLogic::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    GearUI::Bind(heronode, root, props, "heronode");
    GearUI::Bind(nodearea, root, props, "nodearea");
    GearUI::Bind(linearea, root, props, "linearea");
    GearUI::Bind(curlvtext, root, props, "curlvtext");
    GearUI::Bind(nextlvtext, root, props, "nextlvtext");
    GearUI::Bind(pointtext, root, props, "pointtext");
    GearUI::Bind(exptext, root, props, "exptext");
    GearUI::Bind(expbar, root, props, "expbar");
    GearUI::Bind(costtext, root, props, "costtext");
    GearUI::Bind(goldtext, root, props, "goldtext");
    GearUI::Bind(redtext, root, props, "redtext");
    GearUI::Bind(desctext, root, props, "desctext");
    GearUI::Bind(selicon, root, props, "selicon");
    GearUI::Bind(talentlevelupbtn, root, props, "talentlevelupbtn");
    GearUI::Bind(herolevelupbtn, root, props, "herolevelupbtn");
    GearUI::Bind(resetbtn, root, props, "resetbtn");
    GearUI::Bind(closebtn, root, props, "closebtn");
    GearUI::Bind(blueanim, root, props, "blueanim");
    GearUI::Bind(redanim, root, props, "redanim");
}

void TalentLogic::OnEnable() {
    NoticeUI::RegisterNotice(NoticeID::TALENT_ITEM_CLICK, NoticeCall::Of<&TalentLogic::OnItemClick>(this));
    NoticeUI::RegisterNotice(NoticeID::TALENT_LEVELUP, NoticeCall::Of<&TalentLogic::OnTalentLevelUp>(this));
    NoticeUI::RegisterNotice(NoticeID::TALENT_HERO_LVUP, NoticeCall::Of<&TalentLogic::OnHeroLevelUp>(this));
    NoticeUI::RegisterNotice(NoticeID::TALENT_RESET, NoticeCall::Of<&TalentLogic::OnReset>(this));
}

// Mirrors OnEnable pair for pair. A notice added there needs its line here too, as the registered
// calls carry this object's pointer.
void TalentLogic::OnDisable() {
    NoticeUI::UnRegisterNotice(NoticeID::TALENT_ITEM_CLICK, NoticeCall::Of<&TalentLogic::OnItemClick>(this));
    NoticeUI::UnRegisterNotice(NoticeID::TALENT_LEVELUP, NoticeCall::Of<&TalentLogic::OnTalentLevelUp>(this));
    NoticeUI::UnRegisterNotice(NoticeID::TALENT_HERO_LVUP, NoticeCall::Of<&TalentLogic::OnHeroLevelUp>(this));
    NoticeUI::UnRegisterNotice(NoticeID::TALENT_RESET, NoticeCall::Of<&TalentLogic::OnReset>(this));
}

// The order counts here. The lists are emptied first so that a second call does not double them,
// heroid is set before anything asks for the hero's tree, and the nodes run their Init before
// SetLine reads their Lighting().
void TalentLogic::InitWithObjects(int frameID, Args *) {
    HeroShortDesc::Create(heronode.Get());
    for (host::Armature *a : {blueanim.Get(), redanim.Get()})
        if (a)
            a->GotoAndStop("start", 0);
    lineImgs.clear();
    items.clear();
    Collect(linearea.Get(), lineImgs);
    Collect(nodearea.Get(), items);
    HerosModule *heros = HerosModule::Instance();
    heroid = heros ? heros->GetCurrentHero() : 0;
    LevelTexts();
    for (const host::Ref<TalentIconItem> &item : items)
        if (TalentIconItem *i = item.Get())
            i->Init();
    SetLine(true);
    RefreshHero();
    GearUI::Show(talentlevelupbtn, false);
    GearUI::Show(selicon, false);

    GearUI::OnClick(herolevelupbtn.Get(), [this] { HeroLevelUp(); });
    // The tree is looked up at click time from heroid instead of being captured, so the button
    // follows the hero the window holds at that moment.
    GearUI::OnClick(resetbtn.Get(), [this] {
        if (SingleHeroTalent *tree = TalentModule::Get(heroid))
            tree->Reset();
    });
    // frameID is copied into the closure, because the click comes long after this call has
    // returned.
    GearUI::OnClick(closebtn.Get(), [frameID] { NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID}); });
    inited_ = true;
}

// Without a tree the hero counts as level 1, so the texts read Lv1 and Lv2 with 0 points left.
void TalentLogic::LevelTexts() {
    SingleHeroTalent *tree = TalentModule::Get(heroid);
    int lv = tree ? tree->HeroLevel() : 1;
    GearUI::Plain(curlvtext.Get(), "Lv" + std::to_string(lv));
    GearUI::Plain(nextlvtext.Get(), "Lv" + std::to_string(lv + 1));
    GearUI::Plain(pointtext.Get(),
                  LocalModule::Local("talent_left_point") + std::to_string(tree ? tree->GetLeftPoint() : 0));
}

void TalentLogic::RefreshHero() {
    LevelTexts();
    DataModule *data = DataModule::Instance();
    GearUI::Plain(goldtext.Get(), std::to_string(data ? data->Gold() : 0));
    GearUI::Plain(redtext.Get(), std::to_string(data ? data->Red() : 0));
    host::Image *bar = expbar.Get();
    if (bar)
        bar->type = host::Image::Type::Filled;
    // At the top level there is no next step to show: the bar is full, the experience and cost
    // texts are emptied, and the next level and the button are switched off. The return keeps the
    // code below from writing a requirement over this.
    if (TalentTool::HeroMaxLv(heroid)) {
        GearUI::Plain(exptext.Get(), "");
        if (bar)
            bar->SetFillAmount(1);
        GearUI::Plain(costtext.Get(), "");
        GearUI::Show(nextlvtext, false);
        GearUI::SetUsable(herolevelupbtn.Get(), false);
        return;
    }
    SingleHeroTalent *tree = TalentModule::Get(heroid);
    // The row of the present level holds the price of leaving it, so a level 4 hero reads row 4
    // for both experience and cost.
    std::shared_ptr<const RoleLvData> row = RoleLvData::GetData(tree ? tree->HeroLevel() : 1);
    int need = row ? row->Exp.Value() : 0;
    int have = data ? data->GetPlayerTalentExp(heroid) : 0;
    GearUI::Plain(exptext.Get(), std::to_string(have) + "/" + std::to_string(need));
    // With 50 of 200 experience the bar stands at 0.25. A need of 0, which a missing row also
    // gives, fills the bar instead of dividing by zero.
    if (bar)
        bar->SetFillAmount(need > 0 ? static_cast<float>(have) / static_cast<float>(need) : 1.0f);
    GearUI::Plain(costtext.Get(), row ? CostTool::CostString(row->CostID.Value()) : std::string());
}

// Passing false hides every line without looking at the nodes. Passing true decides line by line:
// image i belongs to TalentLineData row i, and it shows only if all nodes listed in that row are
// lit.
void TalentLogic::SetLine(bool lighting) {
    if (!lighting) {
        for (const host::Ref<host::Image> &line : lineImgs)
            GearUI::Show(line.Get(), false);
        return;
    }
    int rows = TalentLineData::GetNum();
    for (int i = 0; i < rows && static_cast<size_t>(i) < lineImgs.size(); ++i) {
        std::shared_ptr<const TalentLineData> row = TalentLineData::GetData(i);
        // Starts from lit and looks for one reason against it. For a row listing nodes 0 and 3, an
        // unlit node 3 hides the line. An index outside items or an empty reference does the same,
        // and so does a missing row, while a row with an empty list stays lit.
        bool lit = row != nullptr;
        if (row) {
            for (const Xint &index : row->ItemIndexArray) {
                int n = index.Value();
                TalentIconItem *item = n >= 0 && static_cast<size_t>(n) < items.size() ? items[n].Get() : nullptr;
                if (!item || !item->Lighting()) {
                    lit = false;
                    break;
                }
            }
        }
        GearUI::Show(lineImgs[static_cast<size_t>(i)].Get(), lit);
    }
}

void TalentLogic::SetState() {
    SingleHeroTalent *tree = TalentModule::Get(heroid);
    GearUI::Plain(pointtext.Get(),
                  LocalModule::Local("talent_left_point") + std::to_string(tree ? tree->GetLeftPoint() : 0));
    GearUI::Plain(desctext.Get(), tree ? tree->GetCurLvDesc(curtalentid) : std::string());
    GearUI::Show(talentlevelupbtn, tree && tree->CheckLevelUp(curtalentid));
}

// Checks the level cap, then experience, then cost, and stops at the first failure with a tip for
// it. The tree is asked to rise only after all three pass; the window itself is redrawn by
// OnHeroLevelUp.
void TalentLogic::HeroLevelUp() {
    SingleHeroTalent *tree = TalentModule::Get(heroid);
    if (!tree)
        return;
    if (TalentTool::HeroMaxLv(heroid)) {
        Tools::ShowTipsFrame("tips", "talent_tip_hero_max_lv");
        return;
    }
    if (!tree->CheckExpEnough()) {
        Tools::ShowTipsFrame("tips", "talent_tip_low_exp");
        return;
    }
    std::shared_ptr<const RoleLvData> row = RoleLvData::GetData(tree->HeroLevel());
    std::string tip;
    if (!CostTool::CostCanAfford(row ? row->CostID.Value() : 0, tip)) {
        Tools::ShowTipsFrame("tips", tip);
        return;
    }
    tree->HeroLevelUp();
}

void TalentLogic::OnItemClick(NoticeID, Args *args) {
    int id = ArgsTool::Get<int>(args, 0, -1);
    // A notice without an id arrives as -1, which equals curtalentid while nothing is chosen and
    // is dropped. Clicking the chosen node again is dropped too.
    if (!inited_ || id == curtalentid)
        return;
    curtalentid = id;
    if (host::Button *b = talentlevelupbtn.Get()) {
        // The closure keeps this click's id, so the button has to be given a new action whenever
        // another talent is chosen.
        GearUI::OnlyAction(b, [this, id] {
            if (SingleHeroTalent *tree = TalentModule::Get(heroid))
                tree->SingleTalentLevelUp(id);
        });
    }
    GearUI::Show(selicon, true);
    if (std::shared_ptr<const TalentData> row = TalentData::GetData(id))
        GearUI::Sprite(selicon.Get(), row->Icon);
    SetState();
}

// A raised talent can change its own text, the points left and the lines that touch its node,
// hence both calls. SetLine uses Lighting() as the nodes report it when this handler runs.
void TalentLogic::OnTalentLevelUp(NoticeID, Args *) {
    if (!inited_)
        return;
    SetState();
    SetLine(true);
}

void TalentLogic::OnHeroLevelUp(NoticeID, Args *) {
    if (!inited_)
        return;
    SetState();
    RefreshHero();
    if (host::Armature *a = blueanim.Get())
        a->Play("start", 1);
}

void TalentLogic::OnReset(NoticeID, Args *) {
    if (!inited_)
        return;
    GearUI::Plain(desctext.Get(), "");
    GearUI::Show(selicon, false);
    // Cleared before SetState so that the text and the button are worked out for no talent. It
    // also lets the player click the node chosen before the reset, which OnItemClick would
    // otherwise take for a repeat.
    curtalentid = -1;
    SetState();
    // Hides all lines outright, so the result does not depend on whether the nodes have handled
    // the reset yet.
    SetLine(false);
    if (host::Armature *a = redanim.Get())
        a->Play("start", 1);
}

NURO_COMPONENT(TalentLogic);

} // namespace NuroGame
