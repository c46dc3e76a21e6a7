/*
 * Draws the world map's panel for a task: floor markers joined by a progress line, difficulty
 * stars with their bonuses, and the PP amount with its timer. Init builds these by copying
 * template objects. The up and down buttons then change the star level in LevelModule, and
 * UpdateStar rebuilds stars and bonuses from it. The PP amount follows the VALUE_PP notice, while
 * the timer text is refreshed every second as long as the panel is enabled. LightStar lights the
 * stars one by one and blocks the buttons meanwhile through lightingStar.
 */
#include "world/map/LevelUI.h"

#include "base/bus/NoticeUI.h"
#include "core/audio/AudioModule.h"
#include "core/economy/PPModule.h"
#include "core/profile/DataModule.h"
#include "core/progress/LevelModule.h"
#include "core/tools/FrameTools.h"
#include "core/tools/ToolsInGame.h"
#include "host/codec/Format.h"
#include "host/scene/ComponentFactory.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"
#include "tables/rows/equipment/A_LevelStarData.h"
#include "tables/rows/roguelike/Roguelike_TaskData.h"
#include "world/map/LeftbarItem.h"
#include "world/map/LevelIndexItem.h"

namespace NuroGame {

namespace {

// Goes from the last child to the first, so the indexes still to be visited stay valid even if
// Destroy removes a child at once. The kept child is the template that later copies are made from.
void ClearExcept(host::Object *parent, host::Object *keep) {
    if (!parent)
        return;
    for (size_t i = parent->ChildCount(); i-- > 0;)
        if (host::Object *child = parent->Child(i); child != keep)
            host::Object::Destroy(child);
}

// The first child of a star is its lit picture; a star without children gives null.
host::Object *LitImage(host::Object *star) {
    return star && star->ChildCount() > 0 ? star->Child(0) : nullptr;
}

} // namespace

// The index counts from 0, so stars 1 to 6 are yellow, 7 to 10 red and from the 11th on magenta.
host::Color LevelUI::StarColor(int index) {
    if (index >= 10)
        return {1, 0, 1, 1};
    if (index >= 6)
        return {1, 0, 0, 1};
    return {1, 235.0f / 255, 4.0f / 255, 1};
}

void LevelUI::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    title = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "title"));
    progress = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "progress"));
    pptext = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "pptext"));
    pptime = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "pptime"));
    stonetext = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "stonetext"));
    up = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "up"));
    down = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "down"));
    levelindexcontent = host::Ref<host::Object>(FrameParts::FindObject(root, props, "levelindexcontent"));
    levelindextemp = host::Ref<LevelIndexItem>(FrameParts::Find<LevelIndexItem>(root, props, "levelindextemp"));
    levelindexline = host::Ref<host::Object>(FrameParts::FindObject(root, props, "levelindexline"));
    controlpanel = host::Ref<host::Object>(FrameParts::FindObject(root, props, "controlpanel"));
    showbg = host::Ref<host::Object>(FrameParts::FindObject(root, props, "showbg"));
    starcontent = host::Ref<host::Object>(FrameParts::FindObject(root, props, "starcontent"));
    staritemtemp = host::Ref<host::Object>(FrameParts::FindObject(root, props, "staritemtemp"));
    leftbarcontent = host::Ref<host::Object>(FrameParts::FindObject(root, props, "leftbarcontent"));
    leftitemtemp = host::Ref<LeftbarItem>(FrameParts::Find<LeftbarItem>(root, props, "leftitemtemp"));
}

void LevelUI::OnEnable() {
    NoticeUI::RegisterNotice(NoticeID::VALUE_PP, NoticeCall::Of<&LevelUI::OnValuePP>(this));
    // Fills the timer at once, since the repeating call first fires a second later.
    TickUpdatePPTime();
    InvokeRepeating("pptime", 1.0f, 1.0f, [this] { TickUpdatePPTime(); });
}

void LevelUI::OnDisable() {
    NoticeUI::UnRegisterNotice(NoticeID::VALUE_PP, NoticeCall::Of<&LevelUI::OnValuePP>(this));
    CancelInvoke();
}

void LevelUI::OnValuePP(NoticeID, Args *) {
    UpdatePP();
}

void LevelUI::Init(int taskID, int tofloorIndex, bool isstart) {
    if (host::Object *o = controlpanel.Get())
        o->SetActive(isstart);
    if (host::Object *o = showbg.Get())
        o->SetActive(!isstart);
    auto task = Roguelike_TaskData::GetData(taskID);
    if (task)
        FrameParts::SetKey(title.Get(), task->Name);

    int points = 0;
    host::Ref<host::Object> first, last;
    if (task) {
        LevelIndexItem *temp = levelindextemp.Get();
        // The first entry that is not above 0 ends the list: 3, 4, 0, 5 gives two floors.
        for (size_t i = 0; i < task->FloorPointArray.size() && static_cast<int>(task->FloorPointArray[i]) > 0; ++i) {
            // Counted before the template is tested, so the total in the progress text is right
            // even when no marker can be drawn.
            ++points;
            if (!temp)
                continue;
            // The look is set on the template just before the copy is made, so the copy takes it
            // over.
            temp->SetTag(ToolsInGame::GetLevelTag(static_cast<int>(i), tofloorIndex));
            host::Object *parent = levelindexcontent.Get() ? levelindexcontent.Get() : temp->GetObject()->Parent();
            host::Object *copy = FrameTools::CopyObject(parent, temp->GetObject());
            if (!copy)
                continue;
            copy->SetActive(true);
            if (i == 0)
                first = host::Ref<host::Object>(copy);
            // The marker of the current floor. If tofloorIndex lies beyond the floors, last stays
            // empty and ProgressLine ends without drawing.
            if (static_cast<int>(i) == tofloorIndex)
                last = host::Ref<host::Object>(copy);
        }
    }
    StartRoutine(ProgressLine(first, last));
    // The floor index counts from 0: index 2 of 5 floors reads 3/5.
    FrameParts::SetPlain(progress.Get(), std::to_string(tofloorIndex + 1) + "/" + std::to_string(points));

    if (host::Button *b = up.Get())
        b->AddListener([this] { ChangeStar(1); });
    if (host::Button *b = down.Get())
        b->AddListener([this] { ChangeStar(-1); });
    DataModule *data = DataModule::Instance();
    FrameParts::SetPlain(stonetext.Get(), std::to_string(data ? data->Stone() : 0));
    UpdateStar();
    UpdatePP();
    // The templates are hidden once the first copies exist. Later rebuilds still work from them,
    // because each copy is switched on after it is made.
    if (host::Object *o = staritemtemp.Get())
        o->SetActive(false);
    if (LevelIndexItem *o = levelindextemp.Get())
        o->GetObject()->SetActive(false);
    if (LeftbarItem *o = leftitemtemp.Get())
        o->GetObject()->SetActive(false);
}

void LevelUI::ChangeStar(int delta) {
    // A change would rebuild the stars and destroy the ones LightStar is lighting, so presses are
    // ignored until it has finished.
    if (lightingStar)
        return;
    if (LevelModule *level = LevelModule::Instance())
        level->SetLevelStar(level->LevelStar() + delta);
    UpdateStar();
}

// Stretches the line from the first floor's marker to the current one. It runs as a routine
// because Init may build the markers while the panel is still hidden, and the line has to wait
// until both are active.
host::Routine LevelUI::ProgressLine(host::Ref<host::Object> first, host::Ref<host::Object> last) {
    if (host::Object *line = levelindexline.Get())
        line->SetActive(false);
    // Until the panel is shown: both markers active.
    while (!(first.Get() && last.Get() && first.Get()->ActiveInHierarchy() && last.Get()->ActiveInHierarchy())) {
        // A marker that was never made or has since been destroyed ends the routine, which would
        // otherwise wait for ever.
        if (!first.Get() || !last.Get())
            co_return;
        co_await host::NextFrame{};
    }
    // Two frame ends pass between the markers becoming active and their positions being read. The
    // line and both markers are then looked up again, as they may have gone in the meantime.
    co_await host::EndOfFrame{};
    co_await host::EndOfFrame{};
    host::Object *line = levelindexline.Get();
    if (!line || !first.Get() || !last.Get())
        co_return;
    line->SetActive(true);
    line->GetTransform().SetPosition(first.Get()->GetTransform().Position());
    if (auto *rect = line->GetComponent<host::RectTransform>()) {
        // Both markers share a parent, so their local x values can be compared: 40 and 160 give a
        // width of 120. On the first floor both are the same marker and the width is 0.
        const float width =
            last.Get()->GetTransform().LocalPosition().x - first.Get()->GetTransform().LocalPosition().x;
        rect->SetSizeWithCurrentAnchors(0, width);
    }
}

// Makes one star for each level up to the highest and lights those up to the current one: with a
// highest of 5 and a current level of 3, indexes 0 to 2 are lit. With hidden set none is lit,
// which is where LightStar begins.
void LevelUI::BuildStars(bool hidden) {
    host::Object *row = starcontent.Get();
    host::Object *temp = staritemtemp.Get();
    if (!row || !temp)
        return;
    ClearExcept(row, temp);
    stars_.clear();
    LevelModule *level = LevelModule::Instance();
    const int highest = level ? level->LevelStarMax() : 1;
    const int star = level ? level->LevelStar() : 1;
    for (int i = 0; i < highest; ++i) {
        host::Object *copy = FrameTools::CopyObject(row, temp);
        if (!copy)
            continue;
        stars_.emplace_back(copy);
        copy->SetActive(true);
        host::Object *lit = LitImage(copy);
        if (!lit)
            continue;
        if (hidden || i >= star) {
            lit->SetActive(false);
        } else if (auto *image = lit->GetComponent<host::Image>()) {
            image->color = StarColor(i);
        }
    }
}

void LevelUI::UpdateStar() {
    BuildStars(false);
    host::Object *bar = leftbarcontent.Get();
    LeftbarItem *temp = leftitemtemp.Get();
    if (!temp)
        return;
    // Without a container of their own the bonuses go next to the template, under its parent.
    if (!bar)
        bar = temp->GetObject()->Parent();
    ClearExcept(bar, temp->GetObject());
    LevelModule *level = LevelModule::Instance();
    auto row = A_LevelStarData::GetData(level ? level->LevelStar() : 1);
    if (!row)
        return;
    // Entries of 0 or less are skipped and do not end the list, so bonuses after a gap still
    // appear.
    for (const auto &entry : row->StrongID) {
        if (static_cast<int>(entry) <= 0)
            continue;
        host::Object *copy = FrameTools::CopyObject(bar, temp->GetObject());
        if (!copy)
            continue;
        copy->SetActive(true);
        if (auto *item = copy->GetComponent<LeftbarItem>())
            item->Init(entry);
    }
}

void LevelUI::UpdatePP() {
    DataModule *data = DataModule::Instance();
    PPModule *pp = PPModule::Instance();
    const int now = data ? data->PP() : 0;
    const int max = pp ? pp->PPMaxNum() : 0;
    FrameParts::SetPlain(pptext.Get(), host::Format("{0}/{1}", now, max));
    // The timer shows only while there is PP to regain: at 7/10 it is visible, at 10/10 or above
    // it is hidden. If both modules are missing, 0/0 hides it too.
    if (host::Text *t = pptime.Get())
        t->GetObject()->SetActive(now < max);
}

void LevelUI::TickUpdatePPTime() {
    if (PPModule *pp = PPModule::Instance())
        FrameParts::SetPlain(pptime.Get(), pp->NextTime());
}

host::Routine LevelUI::LightStar() {
    // Raised before the first wait, so the buttons are blocked from the moment the unlit row
    // appears.
    lightingStar = true;
    BuildStars(true);
    LevelModule *level = LevelModule::Instance();
    const int highest = level ? level->LevelStarMax() : 1;
    const int star = level ? level->LevelStar() : 1;
    // Works on a copy of the list, since a rebuild during one of the waits would clear stars_
    // under the loop. Stars destroyed that way come back null and are passed over.
    const std::vector<host::Ref<host::Object>> stars = stars_;
    int index = 0;
    for (size_t c = 0; c < stars.size() && index < highest; ++c) {
        host::Object *copy = stars[c].Get();
        if (!copy)
            continue;
        // Stars above the current level stay dark and silent but still take their step: with 3 of
        // 5 stars the routine waits five times before it frees the buttons.
        if (index < star) {
            if (host::Object *lit = LitImage(copy)) {
                lit->SetActive(true);
                if (auto *image = lit->GetComponent<host::Image>())
                    image->color = StarColor(index);
            }
            if (AudioModule *audio = AudioModule::Instance())
                audio->Sound_Custom("showstar");
        }
        ++index;
        co_await host::WaitSeconds{StarStep};
    }
    lightingStar = false;
}

NURO_COMPONENT(LevelUI);

} // namespace NuroGame
