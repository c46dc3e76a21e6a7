/*
 * Opens the map for one step of a task, places the hero on the point being left and walks it to
 * the next. Open computes the positions and the offset dpos that GoDirction later plays. Between
 * floors Open schedules the walk itself; at a run's start it passes MapZoom to the transition
 * window, and the walk then waits for OnGo and goFunc, which takes the PP. Delays go through
 * AfterReal and AfterScaled, while callbacks handed to other windows or to the walk tween hold a
 * Ref and check it, since the map may be gone by then.
 */
#include "world/map/WorldMapFrame.h"

#include "base/bus/NoticeUI.h"
#include "core/economy/PPModule.h"
#include "core/profile/DataModule.h"
#include "core/progress/LevelModule.h"
#include "core/storage/StorageModule.h"
#include "core/tools/Tools.h"
#include "core/tools/ToolsInGame.h"
#include "gear/heroes/HerosModule.h"
#include "host/armature/Armature.h"
#include "host/scene/ComponentFactory.h"
#include "host/tween/Tween.h"
#include "host/widgets/Button.h"
#include "host/widgets/Text.h"
#include "kit/frame/FrameParts.h"
#include "modes/logic/ProcessBase.h"
#include "modes/roguelike/ProcessRoguelike.h"
#include "modes/rooms/TransformLogic.h"
#include "online/startup/ServerLogModule.h"
#include "tables/rows/creatures/CreatureData.h"
#include "tables/rows/roguelike/Roguelike_FloorPointData.h"
#include "tables/rows/roguelike/Roguelike_RandomTransformID.h"
#include "tables/rows/roguelike/Roguelike_TaskData.h"
#include "world/map/LevelUI.h"
#include "world/map/WorldMapItem.h"

#include <exception>

namespace NuroGame {

namespace {

// A missing point counts as the origin, so Open can calculate with it without further checks.
host::Vec3 LocalOf(WorldMapItem *item) {
    return item ? item->GetObject()->GetTransform().LocalPosition() : host::Vec3{};
}

// Gives the cloud and the hero figure the same pose: centred on the parent, unrotated and enlarged
// a hundredfold in x and y.
void Pose(host::Armature *a) {
    host::Transform &t = a->GetObject()->GetTransform();
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalRotation(0);
    t.SetLocalScale({100, 100, 1});
}

} // namespace

void WorldMapFrame::Load(const nlohmann::json &props) {
    host::Object *root = GetObject();
    go = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "go"));
    gocosttext = host::Ref<host::Text>(FrameParts::Find<host::Text>(root, props, "gocosttext"));
    close = host::Ref<host::Button>(FrameParts::Find<host::Button>(root, props, "close"));
    frameObj = host::Ref<host::Object>(FrameParts::FindObject(root, props, "frameObj"));
    scaleRoot = host::Ref<host::Object>(FrameParts::FindObject(root, props, "scaleRoot"));
    locateRoot = host::Ref<host::Object>(FrameParts::FindObject(root, props, "locateRoot"));
    heroRoot = host::Ref<host::Object>(FrameParts::FindObject(root, props, "heroRoot"));
    ui = host::Ref<LevelUI>(FrameParts::Find<LevelUI>(root, props, "ui"));
    if (!ui.Get()) // the panel may sit on the window's own object
        ui = host::Ref<LevelUI>(root->GetComponent<LevelUI>());
    // The points are found by their id wherever the template puts them.
    host::Object *mapRoot = locateRoot.Get() ? locateRoot.Get() : root;
    // The vector is indexed by point id and grows as needed, so ids that no item uses remain empty
    // refs. With ids 1 and 4 it has five slots, three of them empty. If two items share an id, the
    // later one found takes the slot.
    for (WorldMapItem *item : mapRoot->GetComponentsInChildren<WorldMapItem>(true)) {
        if (item->pointID < 0)
            continue;
        if (static_cast<size_t>(item->pointID) >= items.size())
            items.resize(static_cast<size_t>(item->pointID) + 1);
        items[static_cast<size_t>(item->pointID)] = host::Ref<WorldMapItem>(item);
    }
}

// Returns null for a negative id, one past the end or a gap; callers must check the result.
WorldMapItem *WorldMapFrame::ItemOf(int pointID) const {
    if (pointID < 0 || static_cast<size_t>(pointID) >= items.size())
        return nullptr;
    return items[static_cast<size_t>(pointID)].Get();
}

void WorldMapFrame::InitWithObjects(int id, Args *args) {
    // Exceptions thrown by Open are logged here and don't reach the caller.
    try {
        Open(args);
    } catch (const std::exception &e) {
        ServerLogModule::Instance()->PushError(std::string("云朵相关0：") + e.what());
    }
    (void)id;
}

void WorldMapFrame::Open(Args *args) {
    frameID = ArgsTool::Get<int>(args, 0, Tools::FRAME_ID_WORLDMAP);
    taskID = ArgsTool::Get<int>(args, 1, 0);
    const int tofloorIndex = ArgsTool::Get<int>(args, 2, 0);
    isstart = ArgsTool::Get<bool>(args, 3, false);
    if (LevelUI *panel = ui.Get())
        panel->Init(taskID, tofloorIndex, isstart);

    auto task = Roguelike_TaskData::GetData(taskID);
    std::vector<int> points;
    // The first entry below 1 ends the chain, even if further entries follow: 3, 5, 0, 7 yields 3
    // and 5.
    if (task)
        for (const auto &p : task->FloorPointArray) {
            if (static_cast<int>(p) < 1)
                break;
            points.push_back(p);
        }
    // The points are hidden first, so that those shown afterwards are just the ones on this task's
    // chain.
    for (const auto &item : items)
        if (WorldMapItem *i = item.Get())
            i->GetObject()->SetActive(false);
    for (int p : points)
        if (WorldMapItem *i = ItemOf(p))
            i->GetObject()->SetActive(true);

    // The animation is started and stopped at once: the cloud covers the window without running
    // until MapZoom plays "in" again.
    if (isstart) {
        cloud =
            host::Ref<host::Armature>(ToolsInGame::CreateArmatureComponent(CloudData, CloudName, GetObject(), true));
        if (host::Armature *c = cloud.Get()) {
            Pose(c);
            c->Play("in", 1);
            c->Stop();
        }
    }

    // An index outside the chain gives 0, which can't be confused with a chain entry because those
    // are at least 1.
    auto pointAt = [&points](int index) {
        return index >= 0 && index < static_cast<int>(points.size()) ? points[index] : 0;
    };
    // The first floor has no predecessor, so the walk starts at the point with id 1, whatever the
    // chain's first entry is. With points 3, 5, 8 and floor index 2 the hero goes from 5 to 8.
    WorldMapItem *from = tofloorIndex < 1 ? ItemOf(1) : ItemOf(pointAt(tofloorIndex - 1));
    WorldMapItem *to = ItemOf(pointAt(tofloorIndex));
    auto floorPoint = Roguelike_FloorPointData::GetData(pointAt(tofloorIndex));
    floorTheme = floorPoint ? static_cast<int>(floorPoint->ThemeID) : 0;
    const host::Vec3 f = LocalOf(from), t = LocalOf(to);
    // The map is shifted by the opposite of the hero's position, which brings the starting point
    // to the centre: for f = (100, 40) the map goes to (-150, -60) and the hero to (150, 60). At a
    // run's start it stays at zero, because MapZoom does the centring by moving scaleRoot.
    if (host::Object *locate = locateRoot.Get())
        locate->GetTransform().SetLocalPosition(isstart ? host::Vec3{} : host::Vec3{-Scale * f.x, -Scale * f.y, 0});
    // An offset rather than a target, as GoDirction moves the hero relative to where it stands.
    dpos = {Scale * (t.x - f.x), Scale * (t.y - f.y), 0};
    if (host::Object *hero = heroRoot.Get()) {
        hero->GetTransform().SetLocalPosition({Scale * f.x, Scale * f.y, 0});
        HerosModule *heros = HerosModule::Instance();
        // Without a creature row there is no figure, but the walk still runs, since it moves
        // heroRoot and not the armature.
        if (auto row = heros ? CreatureData::GetData(heros->GetCurrentHero()) : nullptr) {
            heroicon = host::Ref<host::Armature>(
                ToolsInGame::CreateArmatureComponent(row->ArmatureFile + "_Data", row->ArmatureName, hero, true));
            if (host::Armature *a = heroicon.Get()) {
                Pose(a);
                a->Play("stand1", 0);
            }
        }
    }
    // The panel stays hidden until the zoom has ended; MapZoom shows it again.
    if (isstart)
        if (host::Object *panel = frameObj.Get())
            panel->SetActive(false);
    if (host::Button *b = close.Get())
        b->AddListener([this] { OnClose(); });
    if (host::Button *b = go.Get())
        b->AddListener([this] { OnGo(); });
    FrameParts::SetPlain(gocosttext.Get(), "-" + std::to_string(GoCost));

    // This path goes straight to GoDirction and so bypasses the PP check and the charge in goFunc.
    if (!isstart) {
        StartRoutine(AfterReal(Pause, [this] { GoDirction(); }));
        return;
    }
    try {
        int transform = 0;
        // The transition id stays 0 if the task has no pool or the draw gives no valid index.
        if (auto pool = task ? Roguelike_RandomTransformID::GetData(task->RandomTransformGroupID) : nullptr) {
            const int index = ToolsInGame::GetRandomFromDataArray(pool->transformIDArray);
            if (index >= 0 && index < static_cast<int>(pool->transformIDArray.size()))
                transform = pool->transformIDArray[static_cast<size_t>(index)];
        }
        // This countdown starts now, not when MapZoom replays the cloud, and it runs on scaled
        // time, unlike the waits of the zoom.
        StartRoutine(AfterScaled(CloudHide, [this] {
            if (host::Armature *c = cloud.Get())
                c->GetObject()->SetActive(false);
        }));
        host::Ref<WorldMapFrame> self(this);
        TransformLogic::Action zoom = [self] {
            if (WorldMapFrame *frame = self.Get())
                frame->MapZoom();
        };
        NoticeUI::Broadcast(NoticeID::ADD_FRAME,
                            Args{Tools::FRAME_ID_Transform, transform, TransformLogic::Action{}, zoom});
    } catch (const std::exception &e) {
        ServerLogModule::Instance()->PushError(std::string("云朵相关1：") + e.what());
    }
}

// Runs as nested waits: after Pause the map is shrunk, then the two tweens start, and after
// ZoomSeconds the panel appears and its stars light up. That makes at least 0.5 + 2.0 = 2.5 real
// seconds before the panel is visible.
void WorldMapFrame::MapZoom() {
    try {
        StartRoutine(AfterReal(Pause, [this] {
            if (host::Armature *c = cloud.Get())
                c->Play("in", 1);
            host::Object *zoomRoot = scaleRoot.Get();
            // Must be set before the tween below, which grows from the current scale to 1.
            if (zoomRoot)
                zoomRoot->GetTransform().SetLocalScale({0.15f, 0.15f, 1});
            StartRoutine(AfterReal(0, [this] {
                host::Object *zoomRoot = scaleRoot.Get();
                host::Object *hero = heroRoot.Get();
                if (zoomRoot) {
                    host::Tween::ScaleTo(zoomRoot, {1, 1, 1}, ZoomSeconds)
                        .SetEase(host::Ease::InOutCubic)
                        .SetUpdate(true);
                    // Moving the root to the negated hero position cancels it out at full scale: a
                    // hero at (150, 60) sends the root to (-150, -60).
                    const host::Vec3 h = hero ? hero->GetTransform().LocalPosition() : host::Vec3{};
                    host::Tween::LocalMoveTo(zoomRoot, {-h.x, -h.y, 0}, ZoomSeconds)
                        .SetEase(host::Ease::InOutCubic)
                        .SetUpdate(true);
                }
                // The wait equals the length of both tweens; if one changes, the other has to
                // follow, or the panel appears during the zoom.
                StartRoutine(AfterReal(ZoomSeconds, [this] {
                    if (host::Object *panel = frameObj.Get())
                        panel->SetActive(true);
                    if (LevelUI *panel = ui.Get())
                        panel->StartRoutine(panel->LightStar());
                }));
            }));
        }));
    } catch (const std::exception &e) {
        ServerLogModule::Instance()->PushError(std::string("云朵相关1：") + e.what());
        NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID});
    }
}

void WorldMapFrame::OnGo() {
    LevelModule *level = LevelModule::Instance();
    // Without the level module the star counts as 1, so no warning appears.
    const int star = level ? level->LevelStar() : 1;
    if (star < WarnStar || StorageModule::LoadInt(StorageKey::Lv7PlusNeverShow, 0) != 0) {
        goFunc();
        return;
    }
    host::Ref<WorldMapFrame> self(this);
    // Closes the tips window before starting the walk, and starts nothing if the map has gone in
    // the meantime.
    auto ok = std::make_shared<ButtonData>("tips_8stars_ok", [self] {
        NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{Tools::FRAME_ID_TIPS});
        if (WorldMapFrame *frame = self.Get())
            frame->goFunc();
    });
    auto cancel = std::make_shared<ButtonData>(
        "tips_8stars_cancel", [] { NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{Tools::FRAME_ID_TIPS}); });
    Tools::ShowTipsFrame("lv_7_plus_tip_title", "", ok, cancel, "Prefabs/Level7Plus");
}

void WorldMapFrame::goFunc() {
    // The button is locked before anything else, so a second click can't charge twice. It is
    // released just when the PP don't suffice; once the hero is on its way it stays locked.
    host::Button *button = go.Get();
    if (button)
        button->SetInteractable(false);
    if (isgoing)
        return;
    DataModule *data = DataModule::Instance();
    // A balance of exactly 5 is enough; with 4 the window for adding PP opens and nothing is
    // deducted.
    if (!data || data->PP() < GoCost) {
        NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_PPADD_FRAME});
        if (button)
            button->SetInteractable(true);
        return;
    }
    if (PPModule *pp = PPModule::Instance())
        pp->DelPP(GoCost);
    GoDirction();
    isgoing = true;
}

void WorldMapFrame::GoDirction() {
    host::Object *hero = heroRoot.Get();
    if (!hero)
        return;
    if (host::Armature *a = heroicon.Get())
        a->Play("walk1", 0);
    // The floor's first room is built the moment the walk ends and lays out its theme's pictures then: they are
    // read while the hero walks.
    ProcessBase::PrefetchTheme(floorTheme);
    host::Ref<WorldMapFrame> self(this);
    // The task id is copied for the last step, so the delayed call reads nothing from the window.
    // From the start of the walk to WorldMapWalked it takes the walk plus Pause, 1.0 + 0.5
    // seconds.
    host::Tween::LocalMoveBy(hero, dpos, WalkSeconds).SetEase(host::Ease::Linear).OnComplete([self] {
        WorldMapFrame *frame = self.Get();
        if (!frame)
            return;
        if (host::Armature *a = frame->heroicon.Get())
            a->Play("stand1", 0);
        const int task = frame->taskID;
        frame->StartRoutine(frame->AfterReal(Pause, [task] { ProcessRoguelike::WorldMapWalked(task); }));
    });
}

void WorldMapFrame::OnClose() {
    NoticeUI::Broadcast(NoticeID::FRAME_CLOSE, Args{frameID});
}

// The action is taken by value because the coroutine outlives the call that started it; a
// reference to the caller's temporary would dangle after the wait.
host::Routine WorldMapFrame::AfterReal(float seconds, std::function<void()> action) {
    co_await host::WaitRealSeconds{seconds};
    if (action)
        action();
}

// Counts scaled time, so it stretches or halts with the game's time scale, where AfterReal runs
// on.
host::Routine WorldMapFrame::AfterScaled(float seconds, std::function<void()> action) {
    co_await host::WaitSeconds{seconds};
    if (action)
        action();
}

NURO_COMPONENT(WorldMapFrame);

} // namespace NuroGame
