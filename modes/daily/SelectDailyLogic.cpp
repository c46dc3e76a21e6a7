/*
 * Drives the selection windows for the gold and experience stages, whose two tables are copied
 * into one common row type so that the same code serves both. Opening a window fills the cells,
 * picks the best stage the top hero level allows and scrolls to it; later scrolling comes back
 * through NoticeIndex to ShowTop, which redraws the details. OnStart checks level and entries
 * before it spends one. Stage numbers count from 1, while list positions count from 0.
 */
#include "modes/daily/SelectDailyLogic.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "core/locale/LocalModule.h"
#include "core/tools/FrameTools.h"
#include "core/tools/Tools.h"
#include "gear/heroes/HerosModule.h"
#include "gear/items/GearUI.h"
#include "host/codec/Format.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"
#include "kit/layout/TemplateRefs.h"
#include "kit/widgets/NuroSelectScroll.h"
#include "modes/daily/StageExpModule.h"
#include "modes/daily/StageMoneyModule.h"
#include "modes/logic/LogicModule.h"
#include "tables/rows/creatures/CreatureData.h"
#include "tables/rows/stages/ZZZ_StageExp.h"
#include "tables/rows/stages/ZZZ_StageMoney.h"

namespace NuroGame {

namespace {

// Works for either table because it relies only on the field names both row types have. The item
// IDs are copied one by one, since each has to be converted from Xint to int.
template <class Row> DailyStageRow ViewOf(const Row &row) {
    DailyStageRow v;
    v.Index = row.Index;
    v.StageName = row.StageName;
    v.OpenLevel = row.OpenLevel;
    v.SelectBg = row.SelectBg;
    v.SelectCreatureID = row.SelectCreatureID;
    v.Info = row.Info;
    for (const Xint &id : row.ItemIDArray)
        v.ItemIDArray.push_back(id);
    return v;
}

template <class Row> std::vector<DailyStageRow> RowsOf() {
    std::vector<DailyStageRow> rows;
    for (int key : Row::GetKeys())
        if (auto row = Row::GetData(key))
            rows.push_back(ViewOf(*row));
    return rows;
}

int TopLevel() {
    HerosModule *heroes = HerosModule::Instance();
    // Without the heroes module the level counts as 1, which leaves stages with a higher opening
    // level locked.
    return heroes ? heroes->TopHeroLv() : 1;
}

} // namespace

std::vector<DailyStageRow> DailyStageRows(DailyStage kind) {
    return kind == DailyStage::Money ? RowsOf<ZZZ_StageMoney>() : RowsOf<ZZZ_StageExp>();
}

std::optional<DailyStageRow> DailyStageRowOf(DailyStage kind, int index) {
    if (kind == DailyStage::Money) {
        if (auto row = ZZZ_StageMoney::GetData(index))
            return ViewOf(*row);
    } else if (auto row = ZZZ_StageExp::GetData(index)) {
        return ViewOf(*row);
    }
    return std::nullopt;
}

// ---------------------------------------------------------------- list cells

void SelectDailyItem::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    TemplateRefs::Read(root, props, "text", text);
    if (host::Object *o = TemplateRefs::FindObject(root, props, "passpoint"))
        passpoint = o;
    if (host::Object *o = TemplateRefs::FindObject(root, props, "unpasspoint"))
        unpasspoint = o;
    if (host::Object *o = TemplateRefs::FindObject(root, props, "mask"))
        mask = o;
}

// Fills one cell from the row at its position; a position outside the table leaves the cell as it
// was. With a top level of 12, a stage opening at 20 shows the "to open" text with 20 and the
// mask, while an open stage at position 2 shows "3".
void SelectDailyItem::Init(int position) {
    const std::vector<DailyStageRow> rows = DailyStageRows(kind);
    if (position < 0 || position >= static_cast<int>(rows.size()))
        return;
    const DailyStageRow &row = rows[position];
    const bool locked = TopLevel() < row.OpenLevel;
    if (locked)
        FrameParts::SetPlain(text.Get(), host::Format(LocalModule::Local("{0}to_open"), row.OpenLevel));
    else
        FrameParts::SetPlain(text.Get(), std::to_string(position + 1));
    GearUI::Show(unpasspoint.Get(), locked);
    GearUI::Show(mask.Get(), locked);
    GearUI::Show(passpoint.Get(), !locked);
    if (host::Text *t = text.Get())
        t->GetObject()->SetActive(true);
}

// ---------------------------------------------------------------- the window

void SelectDailyLogic::Load(const nlohmann::json &props) {
    StageListLogic::Load(props);
    host::Object *root = GetObject();
    TemplateRefs::Read(root, props, "scroll", scroll);
    // Emptied first so that loading again doesn't add the cells twice. A path that finds no object
    // adds no entry and later cells move up one position; an object without the component still
    // takes its place, and InitWithObjects passes over it.
    items.clear();
    if (auto it = props.find("items"); it != props.end() && it->is_array())
        for (const auto &path : *it)
            if (path.is_string())
                if (host::Object *o = root->Find(path.get<std::string>()))
                    items.emplace_back(o->GetComponent<SelectDailyItem>());
    TemplateRefs::Read(root, props, "infotext", infotext);
    TemplateRefs::Read(root, props, "startbtntext", startbtntext);
    if (host::Object *o = TemplateRefs::FindObject(root, props, "unpassed_mask"))
        unpassed_mask = o;
    if (host::Object *o = TemplateRefs::FindObject(root, props, "drop_item_content"))
        drop_item_content = o;
    TemplateRefs::Read(root, props, "drop_item_temp", drop_item_temp);
}

DailyEntryCounter *SelectDailyLogic::Counter() const {
    if (kind == DailyStage::Money)
        return StageMoneyModule::Instance();
    return StageExpModule::Instance();
}

// One pass keeps two candidates: the reached row with the highest opening level, and the lowest
// row below 50 as a fallback. For rows opening at 10, 20 and 30, level 25 picks the 20 row and
// level 5 falls back to the 10 row. On equal levels the earlier row wins, and with no candidate at
// all the answer is 1.
int SelectDailyLogic::BestStage(const std::vector<DailyStageRow> &rows, int heroLevel) {
    const DailyStageRow *best = nullptr, *lowest = nullptr;
    for (const DailyStageRow &row : rows) {
        if (row.OpenLevel <= heroLevel && (!best || row.OpenLevel > best->OpenLevel))
            best = &row;
        if (row.OpenLevel < 50 && (!lowest || row.OpenLevel < lowest->OpenLevel))
            lowest = &row;
    }
    if (best)
        return best->Index;
    return lowest ? lowest->Index : 1;
}

SnapScroll *SelectDailyLogic::List() const {
    return scroll.Get();
}

void SelectDailyLogic::InitWithObjects(int id, Args *) {
    if (host::Button *temp = drop_item_temp.Get())
        temp->GetObject()->SetActive(false);
    InitPick(id);

    std::vector<host::Transform *> transforms;
    for (size_t i = 0; i < items.size(); ++i)
        if (SelectDailyItem *item = items[i].Get()) {
            // The cell's index in the list doubles as its table position, so the order of the
            // paths in the layout decides which stage a cell shows.
            item->Init(static_cast<int>(i));
            transforms.push_back(&item->GetObject()->GetTransform());
        }

    const std::vector<DailyStageRow> rows = DailyStageRows(kind);
    maxStageID = BestStage(rows, TopLevel());
    max_select_level = maxStageID;
    max_show_level = static_cast<int>(rows.size());
    if (NuroSelectScroll *s = scroll.Get()) {
        InitList(s);
        s->Init(transforms);
        // Stage 1 sits at list index 0, hence the minus one.
        StartRoutine(MoveLater(maxStageID - 1));
    }
    ShowTop(maxStageID);

    GearUI::OnClick(start.Get(), [this] { OnStart(); });
    WireArrows();
    ShowHero();
}

host::Routine SelectDailyLogic::MoveLater(int index) {
    co_await host::NextFrame{};
    // The scroll is fetched anew after the wait, because it may be gone by the next frame.
    if (NuroSelectScroll *s = scroll.Get())
        s->MoveTo(index, false);
}

// The list reports a position from 0; index 2 shows stage 3.
void SelectDailyLogic::NoticeIndex(int index) {
    ShowTop(index + 1);
}

// Redraws everything that depends on the focused stage. A number without a row only hides the
// bubble: the previous selection and its details stay.
void SelectDailyLogic::ShowTop(int stage) {
    HideBubble();
    std::optional<DailyStageRow> row = DailyStageRowOf(kind, stage);
    if (!row)
        return;
    select_stageID = stage;
    const int top = TopLevel();
    // Exactly one of the two marks is shown, and a top level equal to the opening level already
    // counts as open.
    GearUI::Show(unpassed_mask.Get(), top < row->OpenLevel);
    GearUI::Show(passed_mask.Get(), top >= row->OpenLevel);
    // The texts and the background are filled together or not at all, so a layout lacking one of
    // these four parts keeps its own content. An unknown creature gives an empty boss name, and a
    // missing counter reads as 0 entries.
    if (bg && levelname && infotext && bossinfo) {
        bg->SetSprite(row->SelectBg);
        FrameParts::SetKey(levelname.Get(), row->StageName);
        FrameParts::SetKey(infotext.Get(), row->Info);
        auto boss = CreatureData::GetData(row->SelectCreatureID);
        FrameParts::SetKey(bossinfo.Get(), boss ? boss->Name : std::string());
        DailyEntryCounter *counter = Counter();
        FrameParts::SetPlain(startbtntext.Get(),
                             host::Format(LocalModule::Local(leftKey), counter ? counter->LeftCount() : 0));
    }
    if (host::Button *b = start.Get())
        FrameTools::SetImageGray(b->GetObject()->GetComponent<host::Image>(), top < row->OpenLevel);
    ShowBoss(row->SelectCreatureID);
    ShowDrops(drop_item_content.Get(), drop_item_temp.Get(), ItemDrops(row->ItemIDArray));
}

// The level is tested before the entries, so a locked stage reports "no_level" even on a day with
// none left. Either refusal returns with the window open and no entry spent.
void SelectDailyLogic::OnStart() {
    NuroSelectScroll *s = scroll.Get();
    // A list at index 2 means stage 3; without a list the stage last shown is used, the minus and
    // plus one cancelling out.
    const int stage = (s ? s->Index : select_stageID - 1) + 1;
    DailyEntryCounter *counter = Counter();
    const int left = counter ? counter->LeftCount() : 0;
    std::optional<DailyStageRow> row = DailyStageRowOf(kind, stage);
    if (!row || TopLevel() < row->OpenLevel) {
        Tools::ShowTipsFrame("tips", "no_level");
        return;
    }
    if (left <= 0) {
        Tools::ShowTipsFrame("tips", "no_time");
        return;
    }
    // The counter can't be null here: a missing one gives 0 entries left and has already returned
    // above.
    counter->Enter();
    if (LogicModule *logic = LogicModule::Instance())
        logic->EnterNext(mode, select_stageID);
    NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID});
}

// Only the four concrete classes are registered; their bases have protected constructors that need
// to be told the kind of stage.
NURO_COMPONENT(SelectMoneyItem);
NURO_COMPONENT(SelectExpItem);
NURO_COMPONENT(SelectMoneyLogic);
NURO_COMPONENT(SelectExpLogic);

} // namespace NuroGame
