/*
 * Builds a playable room and drives its start. InitRoom loads the map, places the hero, dresses
 * the map in the theme's pictures and arranges for Load_Map, which opens the bars, creates the
 * NPCs and finishes with after_load. Without a transition Load_Map runs at the end of the frame;
 * with one, the transition window gets it as a callback, together with the main city's arrival
 * step. Map and hero are shared by the later steps, so the map must exist before the hero and the
 * hero before the top bar is bound. Notices registered in OnEnable swap the hero, enter another
 * map or start a tutorial.
 */
#include "modes/rooms/RoomBase.h"

#include "host/render/Sprite.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "combat/bullets/BulletPool.h"
#include "combat/camera/FollowTarget.h"
#include "combat/creature/Creature.h"
#include "combat/creature/CreatureStateInterface.h"
#include "combat/enemies/BehaviorTreeModule.h"
#include "core/audio/AudioModule.h"
#include "core/config/ConfigModule.h"
#include "core/profile/DataModule.h"
#include "core/progress/LevelModule.h"
#include "core/resources/templatePoolModule.h"
#include "core/storage/StorageModule.h"
#include "core/time/DayModule.h"
#include "core/time/TimeModule.h"
#include "core/tools/FrameTools.h"
#include "core/tools/Tools.h"
#include "core/tools/ToolsInGame.h"
#include "gear/economy/MainBoxModule.h"
#include "gear/equipment/EquipModule.h"
#include "gear/heroes/HerosModule.h"
#include "gear/scrolls/ScrollModule.h"
#include "host/physics/Collider2D.h"
#include "host/render/SpriteRenderer.h"
#include "host/scene/ComponentFactory.h"
#include "host/scene/Resources.h"
#include "host/scene/Templates.h"
#include "host/tmx/TmxData.h"
#include "host/tmx/TmxImporter.h"
#include "host/tmx/TmxMap.h"
#include "host/tmx/TmxRect.h"
#include "kit/frame/NuroFrame.h"
#include "kit/frame/NuroFrameManager.h"
#include "kit/popup/PopNoticeModule.h"
#include "modes/logic/LogicModule.h"
#include "modes/results/ResultModule.h"
#include "modes/rooms/RoomLoader.h"
#include "modes/rooms/RoomPhysics.h"
#include "modes/rooms/TransformLogic.h"
#include "online/live/ActivityModule.h"
#include "online/live/CheckinModule.h"
#include "online/live/MonthlyModule.h"
#include "online/live/PostModule.h"
#include "online/live/WeeklyModule.h"
#include "online/sdk/AnalyticsModule.h"
#include "online/startup/ServerLogModule.h"
#include "tables/rows/creatures/EnimyStruct.h"
#include "tables/rows/creatures/HeroData.h"
#include "tables/rows/maps/MainCityTemplatesData.h"
#include "tables/rows/maps/ZZZ_MapData.h"
#include "tables/rows/maps/ZZZ_ThemeData.h"
#include "tables/rows/maps/ZZZ_TitleData.h"
#include "tables/rows/texts/Configuration.h"
#include "tables/rows/windows/FrameTolvekData.h"

#include <algorithm>
#include <functional>

namespace NuroGame {

namespace {

std::shared_ptr<const Configuration> Config() {
    return Configuration::GetData(2);
}

} // namespace

host::Object *RoomBase::CreateRoomObject() {
    return FrameTools::CreateTemplate(static_cast<host::Object *>(nullptr), RoomLoader::TemplatePath);
}

bool RoomBase::MapExists(const std::string &path) {
    if (path.empty())
        return false;
    // A map may be a .tmx file or a ready template; InitRoom tries them in the same order.
    return host::Resources::Find(path, {".tmx"}).has_value() || host::Templates::Exists(path);
}

// Works ahead for a room that is not built yet, so it creates no objects. Maps that are templates
// rather than .tmx files are skipped, as is a theme without a folder.
void RoomBase::PrefetchMap(int themeID, int mapID) {
    auto theme = ZZZ_ThemeData::GetData(themeID);
    const std::string path = MapTemplatePath(mapID);
    if (!theme || theme->Fold.empty() || path.empty() || !host::Resources::Find(path, {".tmx"}))
        return;
    // The file as it is written: the room's own import of it (which looks up the physics layers of the scene
    // it builds in) happens when the room starts.
    const std::optional<host::TmxData> map = host::TmxData::Load(path);
    if (!map)
        return;
    // The pieces of the ground groups, named after their pictures (as InitRoom gives them), and the land outside.
    for (const host::TmxObjectGroup &group : map->groups)
        if (RenderQueueOf(group.name) >= 0)
            for (const host::TmxObject &piece : group.objects)
                host::Sprite::Prefetch(theme->Fold + "/" + piece.name, host::Sprite::Wanted::Next);
    host::Sprite::Prefetch(theme->Fold + "/outside", host::Sprite::Wanted::Soon);
}

// The main city's map depends on the player's highest star level, with 1 as the fallback when
// there is no data module; other ids come from the map table. An empty result means that no row
// was found or that it names no map.
std::string RoomBase::MapTemplatePath(int id) {
    std::string path;
    if (id == MainCityMapID) {
        DataModule *data = DataModule::Instance();
        if (auto row = MainCityTemplatesData::GetData(data ? data->LevelStarMax() : 1))
            path = row->Templates;
    } else if (auto row = ZZZ_MapData::GetData(id)) {
        path = row->Template;
    }
    if (path.empty())
        return path;
    ConfigModule *config = ConfigModule::Instance();
    const std::string suffix = config ? config->MainCityTemplate_suffix() : std::string();
    // The suffixed variant is used only if it exists: for the path "city" and the suffix "_b",
    // "city_b" is returned when there is such a map, otherwise "city".
    if (!suffix.empty() && MapExists(path + suffix))
        return path + suffix;
    return path;
}

// Higher queues draw later, so the floor lies under the ground, the shadows and the items. The -1
// for other names doubles as the test for whether a group holds ground pieces at all.
int RoomBase::RenderQueueOf(const std::string &parentName) {
    static const std::unordered_map<std::string, int> queues{
        {"m_floor", 1000}, {"m_ground", 1001}, {"m_shadow", 1002}, {"m_item", 2000}};
    auto it = queues.find(parentName);
    return it == queues.end() ? -1 : it->second;
}

// Returns false when the map or the hero cannot be made, and then neither Load_Map nor
// load_bigdata is scheduled. A transformID of 0 or less means no transition, and birth picks the
// map's birth point.
bool RoomBase::InitRoom(int theme, int mapId, int title, int transformID, int birth) {
    // Must come before the map is imported, because the import looks up the physics layers.
    RoomPhysics::EnsureDeclared();
    if (auto *loader = GetObject()->GetComponent<RoomLoader>()) {
        unitsobjlayer = loader->unitsobjlayer;
        unitsuilayer = loader->unitsuilayer;
    }
    themeID = theme;
    mapID = mapId;
    titleID = title;
    birthIndex = birth;
    // The bars, the fight tips and the room's title open once the transition has played: their pictures, and
    // the hero's the bars show, are read during it, before what the room shows later.
    std::vector<int> frames{Tools::FRAME_ID_TOPBAR, Tools::FRAME_ID_CONTROL, Tools::FRAME_ID_FightTips};
    if (auto row = title > 0 ? ZZZ_TitleData::GetData(title) : nullptr)
        frames.push_back(static_cast<int>(row->frameID));
    for (int frameID : frames)
        ToolsInGame::PrefetchFrame(frameID, host::Sprite::Wanted::Soon);
    if (HerosModule *heros = HerosModule::Instance())
        heros->PrefetchFightPictures(host::Sprite::Wanted::Soon);

    const std::string path = MapTemplatePath(mapID);
    host::Object *mapObject = nullptr;
    if (host::Resources::Find(path, {".tmx"}))
        mapObject = host::TmxImporter::Instantiate(path, GetObject());
    else if (!path.empty())
        mapObject = FrameTools::CreateTemplate(GetObject(), path);
    // Either way of loading has to yield an object with a TmxMap; a template without one counts as
    // a map that did not load.
    map = mapObject ? mapObject->GetComponent<host::TmxMap>() : nullptr;
    if (!map) {
        DebugTool::LogError("地图没有载入 mapID:" + std::to_string(mapID) + " " + path);
        return false;
    }

    hero = create_hero();
    if (!hero)
        return false;
    repaire();

    float delay = 0.1f;
    if (transformID <= 0) {
        StartRoutine(FinishAtEndOfFrame());
    } else {
        TransformLogic::Action final;
        // The transition calls back later, when the room may be gone, so the callbacks hold a Ref
        // and do nothing once it is empty.
        host::Ref<RoomBase> self(this);
        // The city's preparation and arrival steps hang on the transition: preparation starts
        // before its window is requested, arrival is its last callback. A city entered without a
        // transition gets Load_Map alone.
        if (mapID == MainCityMapID) {
            OnPrepareMaincity();
            final = [self] {
                if (RoomBase *r = self.Get())
                    r->OnLoadedMaincity();
            };
        }
        TransformLogic::Action middle = [self] {
            if (RoomBase *r = self.Get())
                r->Load_Map();
        };
        NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_Transform, transformID, middle, final});
        delay = 0.3f;
    }
    // load_bigdata runs on its own timer, 0.1 seconds after a plain start and 0.3 after one with a
    // transition; it is not chained to Load_Map.
    StartRoutine(BigDataAfter(delay));
    ServerLogModule::Instance()->PushRecord(std::vector<int>{2, 2, mapID});
    return true;
}

// The birth point is looked up by name under the map's "event" group, so index 2 needs an object
// called "birth2" there. If it is missing the hero is not created and InitRoom fails.
Creature *RoomBase::create_hero() {
    host::TmxMap *m = map.Get();
    const std::string birthName = "event/birth" + std::to_string(birthIndex);
    host::Object *birth = m ? m->GetObject()->Find(birthName) : nullptr;
    if (!birth) {
        const std::string mapName = m ? m->GetObject()->Name() : std::string();
        DebugTool::LogError("hero找不到出生点" + mapName + " " + std::to_string(birthIndex));
        ServerLogModule::Instance()->PushError("err_creature_hero" + mapName);
        DebugTool::LogError(mapName);
        return nullptr;
    }
    host::Vec2 p = birth->GetTransform().LocalPosition().XY();
    // A birth point drawn as a map rectangle gives its RoomPoint; any other object gives its own
    // local position.
    if (auto *rect = birth->GetComponent<host::TmxRect>())
        p = rect->RoomPoint();
    return CreateHeroAt({p.x, p.y, 0});
}

// Shared by the room's start and the hero swap. The position is local, and a hero without a table
// row gets physique 0. Control and camera are not attached here but in HeroReady, at the end of
// the frame.
Creature *RoomBase::CreateHeroAt(host::Vec3 localPosition) {
    HerosModule *heros = HerosModule::Instance();
    const int creatureID = heros->GetCurrentHero();
    auto heroRow = HeroData::GetData(creatureID);
    const int physique = heroRow ? static_cast<int>(heroRow->PhysiqueIndex) : 0;
    EnimyStruct cs(creatureID, physique, heros->GetHeroLv(creatureID), HeroTree, nullptr);
    Creature *created =
        ToolsInGame::CreateCreature(Group::Hero, cs, unitsobjlayer.Get(), unitsuilayer.Get(), map.Get(), localPosition);
    if (created)
        StartRoutine(HeroReady(host::Ref<Creature>(created)));
    return created;
}

host::Routine RoomBase::HeroReady(host::Ref<Creature> created) {
    // The wait lets a hero swap finish removing the old hero before the new one registers. A hero
    // destroyed in the meantime is skipped.
    co_await host::EndOfFrame{};
    Creature *h = created.Get();
    if (!h)
        co_return;
    h->RegistToViewControlCreature();
    FollowTarget::GlobalSetTarget(&h->GetTransform());
    after_setcamera_target();
}

void RoomBase::BindTopbar(host::Object *topbarShell, Creature *creature) {
    if (!topbarShell || !creature)
        return;
    // The top bar may still be sliding in, switched off: bind it all the same.
    if (auto *view = topbarShell->GetComponentInChildren<CreatureStateInterface>(true))
        creature->BindingStateView(view);
}

void RoomBase::after_setcamera_target() {
    // Births 0 to 4 turn the camera; any other index, such as 5, leaves its direction as it was.
    if (birthIndex >= 0 && birthIndex <= 4)
        FollowTarget::GlobalSetDir(birthIndex);
}

// Prepares the loaded map in place, in three passes: the event triggers, the missing renderers of
// the ground pieces, then the pictures and draw order. The last pass collects the renderers that
// exist, so the second must come before it.
void RoomBase::repaire() {
    host::Object *m = map ? map->GetObject() : nullptr;
    if (!m)
        return;
    // The map's triggers sit on the "event" layer, which the hero's hit box reaches, whatever the map says.
    const int eventLayer = Tools::GetGroupLayer(Group::Hero, LayerType::Event);
    if (host::Object *events = m->Find("event"))
        for (size_t i = 0; i < events->ChildCount(); ++i)
            if (auto *c = events->Child(i)->GetComponent<host::Collider2D>()) {
                c->SetTrigger(true);
                // A negative layer means none was found, and the object keeps the layer it came
                // with.
                if (eventLayer >= 0)
                    events->Child(i)->SetLayer(eventLayer);
            }

    // The ground pieces of a map are the rectangles of its layer groups "m_floor" ... "m_item": each gets a
    // sprite named after it from the theme's folder, so one map serves every theme.
    for (const char *group : {"m_floor", "m_ground", "m_shadow", "m_item"}) {
        host::Object *g = m->Find(group);
        if (!g)
            continue;
        for (size_t i = 0; i < g->ChildCount(); ++i) {
            host::Object *piece = g->Child(i);
            // Pieces that already carry a renderer keep it along with its pivot; only bare
            // rectangles get a new one.
            if (piece->GetComponent<host::TmxRect>() && !piece->GetComponent<host::SpriteRenderer>())
                // A piece stands on its rectangle's bottom-left corner, and its picture covers the rectangle.
                piece->AddComponent<host::SpriteRenderer>()->pivot = {0, 0};
        }
    }
    auto theme = ZZZ_ThemeData::GetData(themeID);
    const std::string fold = theme ? theme->Fold : std::string();
    for (host::SpriteRenderer *r : m->GetComponentsInChildren<host::SpriteRenderer>()) {
        host::Object *o = r->GetObject();
        // Only direct children of the ground groups are dressed; renderers elsewhere in the map
        // stay untouched.
        const int queue = o->Parent() ? RenderQueueOf(o->Parent()->Name()) : -1;
        if (queue < 0)
            continue;
        // The piece's name is its picture's file name, looked up in the theme's folder, or used as
        // the whole path when the theme has none.
        const std::string path = fold.empty() ? o->Name() : fold + "/" + o->Name();
        if (host::Resources::Find(path, {".png", ".jpg"}))
            r->SetSprite(path);
        else
            DebugTool::LogError("未找到" + path + "themeID" + std::to_string(themeID));
        // A piece named "m3" draws one queue above its siblings: under m_floor it gets 1001
        // instead of 1000, under m_item 2001 instead of 2000.
        r->renderQueue = queue + (o->Name() == "m3" ? 1 : 0);
        r->sortingOrder = 0;
        // The picture covers the piece's rectangle, repeated where the rectangle is the larger (a tall city on
        // its theme's ground).
        if (auto *rect = o->GetComponent<host::TmxRect>();
            rect && r->drawMode == host::DrawMode::Simple && r->GetSprite()) {
            // Only renderers still in Simple mode and with a sprite are switched to tiling, so a
            // piece whose picture was not found and one with another draw mode keep their
            // settings. A rectangle 300 wide at a scale of 0.01 becomes 3 units wide.
            r->drawMode = host::DrawMode::Tiled;
            r->size = {rect->width * rect->exportScale, rect->height * rect->exportScale};
        }
    }
    // Has to follow the loop above: the new object becomes a child of m_floor, and the loop would
    // otherwise take it for a floor piece and lift it from queue 999 to 1000.
    AddOutside(m, fold);
    // The theme's other pictures (its doors, chests, result backdrop) are read ahead while the room plays, so
    // the window or object that first shows one does not pay for decoding it.
    if (!fold.empty())
        host::Sprite::PrefetchFolder(fold);
}

// Measures the box around the floor's rectangles and lays one tiled picture under it, larger by
// the margin on each side. Pieces from (0,0) to (10,8) and from (10,0) to (16,8) give a box of 16
// by 8, so the cover starts at (-12,-12) and measures 40 by 32.
void RoomBase::AddOutside(host::Object *m, const std::string &fold) {
    // The camera follows the hero right up to a map's edge, so the land runs on past the floor under a
    // darker cover of the theme: the screen never shows the void around a room.
    host::Object *floor = m->Find("m_floor");
    if (!floor || fold.empty())
        return;
    bool any = false;
    host::Vec2 lo{}, hi{};
    for (size_t i = 0; i < floor->ChildCount(); ++i) {
        host::Object *piece = floor->Child(i);
        auto *rect = piece->GetComponent<host::TmxRect>();
        if (!rect)
            continue;
        // A piece's position is its bottom-left corner, so adding the scaled size gives the
        // top-right one.
        const host::Vec3 at = piece->GetTransform().Position();
        const host::Vec2 a{at.x, at.y},
            b{at.x + rect->width * rect->exportScale, at.y + rect->height * rect->exportScale};
        // The first piece sets the box outright; starting from the zero vectors would stretch it
        // to the origin on maps that lie away from it.
        lo = any ? host::Vec2{std::min(lo.x, a.x), std::min(lo.y, a.y)} : a;
        hi = any ? host::Vec2{std::max(hi.x, b.x), std::max(hi.y, b.y)} : b;
        any = true;
    }
    const std::string path = fold + "/outside";
    // A floor without rectangles or a theme without this picture gets no surround, and the room
    // works without it.
    if (!any || !host::Resources::Find(path, {".png"}))
        return;
    constexpr float margin = 12; // more than a portrait screen's height past any edge
    host::Object *outside = host::Object::Create("outside", floor);
    outside->SetAsFirstSibling();
    outside->GetTransform().SetPosition({lo.x - margin, lo.y - margin, 0});
    auto *r = outside->AddComponent<host::SpriteRenderer>();
    r->SetSprite(path);
    r->pivot = {0, 0};
    r->drawMode = host::DrawMode::Tiled;
    r->size = {hi.x - lo.x + 2 * margin, hi.y - lo.y + 2 * margin};
    // One below the floor's queue, which makes 999, so the cover stays beneath the pieces it
    // overlaps.
    r->renderQueue = RenderQueueOf("m_floor") - 1;
    r->sortingOrder = 0;
}

host::Routine RoomBase::FinishAtEndOfFrame() {
    // Lets the frame that called InitRoom run out first, so Load_Map does not start in the middle
    // of the room's set-up.
    co_await host::EndOfFrame{};
    Load_Map();
}

host::Routine RoomBase::BigDataAfter(float seconds) {
    co_await host::WaitSeconds{seconds};
    load_bigdata();
}

// The room's second stage, reached from FinishAtEndOfFrame or from the transition's middle
// callback. The bars come first, bound to the hero InitRoom created, and after_load comes last,
// once the NPCs exist and the title window has been requested.
void RoomBase::Load_Map() {
    load_ui();
    load_npc();
    if (AudioModule *audio = AudioModule::Instance())
        audio->Sound_Map(mapID);
    NoticeUI::Broadcast(NoticeID::SAFE_OR_NOT, Args{true});
    if (titleID > 0)
        if (auto row = ZZZ_TitleData::GetData(titleID))
            NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{static_cast<int>(row->frameID), titleID});
    after_load();
}

void RoomBase::load_ui() {
    NuroFrameManager *manager = NuroFrameManager::GetShared();
    // Without a frame manager the windows requested further down are skipped too, not just the
    // bars.
    if (!manager) {
        DebugTool::LogError("NuroFrameManager not ready");
        return;
    }
    NuroFrame *topbar = manager->GetTopbar();
    if (topbar) {
        BindTopbar(topbar->GetObject(), hero.Get());
        topbar->MoveIn();
    }
    NuroFrame *bottom = manager->GetBottom();
    if (bottom)
        bottom->MoveIn();
    // Every other window draws above the two bars.
    if (topbar)
        topbar->GetObject()->SetSiblingIndex(0);
    if (bottom)
        bottom->GetObject()->SetSiblingIndex(1);
    NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_FightTips});
    if (auto config = Config(); config && static_cast<bool>(config->AnalysisOpen))
        NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_ANALYSIS});
}

void RoomBase::load_npc() {
    host::TmxMap *m = map.Get();
    // A map without the NPC_NEW group leaves here, so it does not send the door notice at the end
    // either.
    if (!m || !m->GetObject()->Find("NPC_NEW"))
        return;
    for (host::TmxRect *rect : m->Rects("NPC_NEW")) {
        host::Vec2 p = rect->RoomPoint();
        if (host::Object *o = ToolsInGame::CreateNPCNEW(rect->name, unitsobjlayer.Get(), m))
            o->GetTransform().SetLocalPosition({p.x, p.y, 0});
    }
    if (auto config = Config(); config && static_cast<bool>(config->DoorOpen))
        NoticeUI::Broadcast(NoticeID::DOOR_EVENT, Args{true});
}

// CHANGE_HERO replaces the hero inside the running room; EnterMapID leaves the room for another
// level.
void RoomBase::OnEventHandler(int noticeID, Args *args) {
    if (noticeID == static_cast<int>(NoticeID::CHANGE_HERO)) {
        Creature *old = hero.Get();
        // The new hero takes over the old one's place, so this is read before the old one is
        // removed. With no old hero it starts at the map's origin.
        host::Vec3 at = old ? old->GetTransform().LocalPosition() : host::Vec3{};
        Creature *fresh = CreateHeroAt({at.x, at.y, 0});
        hero = fresh;
        if (fresh) {
            // The room's own SAFE_OR_NOT went out in Load_Map, before this hero existed, so the
            // state is handed to it directly.
            Args safe{true};
            fresh->SetSafe(NoticeID::SAFE_OR_NOT, &safe);
        }
        if (NuroFrameManager *manager = NuroFrameManager::GetShared())
            if (NuroFrame *topbar = manager->GetTopbar())
                BindTopbar(topbar->GetObject(), fresh);
        if (old) {
            host::Ref<host::Object> oldUI = old->creatureui;
            old->RemoveCreature(0);
            // Gone at once, not at the end of the frame: the old hero's leaving clears the registered hero,
            // which must come before the new one registers at the end of this frame.
            host::Object::DestroyImmediate(oldUI.Get());
            host::Object::DestroyImmediate(old->GetObject());
        }
    } else if (noticeID == static_cast<int>(NoticeID::EnterMapID)) {
        map = nullptr;
        LevelModule *level = LevelModule::Instance();
        // The notice's first argument becomes the current level, and the room count starts again
        // at 0 before normal mode is entered.
        level->SetCurrentLevel(ArgsTool::Get<int>(args, 0, 0));
        level->SetCurrentRoom(0);
        LogicModule::Instance()->EnterNext(ProcessType::Normal, 0);
    }
}

// Runs before the transition window is requested, so the mail, time and activity requests are
// under way while the transition plays. Step 17 here is followed by step 18 in OnLoadedMaincity.
void RoomBase::OnPrepareMaincity() {
    AnalyticsModule::Instance()->Step(true, AnalyticsModule::FirstLoginProcess, 17);
    DayModule::Instance()->Init();
    PostModule::Instance()->RequireMails();
    TimeModule::Instance()->SyncTime();
    ActivityModule::Instance()->RequireActivity();
}

// The order of the checks is the priority, and the first match wins, so one arrival starts at most
// one tutorial; 0 means none. With Box done, no scroll to push, nothing worn, two pieces owned and
// a highest star level of 3, the answer is EquipFrame.
int RoomBase::ChooseMaincityTutorial() {
    DataModule *data = DataModule::Instance();
    EquipModule *equip = EquipModule::Instance();
    auto done = [data](TutorialIDEnum id) { return data->GetTutorialRecord(static_cast<int>(id)); };
    auto slots = equip->GetCurrentSlots();
    const bool worn = std::any_of(slots.begin(), slots.end(), [](int id) { return id > 0; });
    const int owned = static_cast<int>(equip->GetEquiplist({true, true, true, true}, true).size());
    if (!done(TutorialIDEnum::Box))
        return static_cast<int>(TutorialIDEnum::Box);
    if (!done(TutorialIDEnum::Tupo) && ScrollModule::Instance()->HasScrollCanPush())
        return static_cast<int>(TutorialIDEnum::Tupo);
    // Wearing anything rules this one out, even if its tutorial was never recorded as done.
    if (!done(TutorialIDEnum::EquipFrame) && !worn && owned >= 1 && data->LevelStarMax() >= 3)
        return static_cast<int>(TutorialIDEnum::EquipFrame);
    if (!done(TutorialIDEnum::EquipRandAttr) && StorageModule::HasStruct(StorageKey::HaveEquipStar3))
        return static_cast<int>(TutorialIDEnum::EquipRandAttr);
    if (!done(TutorialIDEnum::EquipLv) && owned >= 6)
        return static_cast<int>(TutorialIDEnum::EquipLv);
    return 0;
}

// Only queues the windows; they appear once OnLoadedMaincity starts the queue. The sign-in windows
// are added when there is something to collect, ahead of the activities.
void RoomBase::QueueArrivalPopups() {
    PopNoticeModule *pop = PopNoticeModule::Instance();
    if (CheckinModule::Instance()->CanGet())
        pop->AddFrameNotice(Pop(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_CHECKIN_FRAME}));
    if (MonthlyModule::Instance()->CanGet())
        pop->AddFrameNotice(Pop(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_MONTHLY_FRAME}));
    if (WeeklyModule::Instance()->CanGet())
        pop->AddFrameNotice(Pop(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_WEEKLY_FRAME}));
    ActivityModule *activities = ActivityModule::Instance();
    if (activities->HaveActivity())
        activities->ActivityAddFrame();
}

// The last step of entering the city. Popups are queued in the order arrival windows, tutorial,
// then the replenishment and order checks, and after that what the fights left in the pools is
// cleared.
void RoomBase::OnLoadedMaincity() {
    PopNoticeModule *pop = PopNoticeModule::Instance();
    QueueArrivalPopups();
    if (int tutorial = ChooseMaincityTutorial(); tutorial > 0)
        pop->AddFrameNotice(Pop(NoticeID::MAINCITY_TUTORIAL_SHOW, Args{tutorial}));
    pop->AddFrameNotice(Pop(NoticeID::CHECK_Replenishment, Args{}));
    pop->AddFrameNotice(Pop(NoticeID::CHECK_ORDERS, Args{}));
    // The rewards of windows an interrupted run never showed are granted before the run's pools go.
    ResultModule::Instance()->RepaireReward();
    BulletPool::Instance()->Clear();
    templatePoolModule::Instance()->Clear();
    BehaviorTreeModule::Instance()->Clear();
    MainBoxModule *mainBox = MainBoxModule::Instance();
    mainBox->RemoveOpenedRecord();
    mainBox->CheckMainBox();
    // The queue starts a second later, after everything above has been added. The callback
    // captures nothing and looks the module up again, so it does not depend on this room.
    StartRoutine(FrameTools::DelayCallback(1.0f, [] {
        if (PopNoticeModule *p = PopNoticeModule::Instance())
            p->StartShowFrames();
    }));
    AnalyticsModule *analytics = AnalyticsModule::Instance();
    analytics->Step(true, AnalyticsModule::FirstLoginProcess, 18);
    analytics->Step(false, AnalyticsModule::LoginProcess, 12);
}

// Seconds to wait before a tutorial starts. The negative value marks ids this room does not start,
// which the handler below tests for.
float RoomBase::TutorialDelay(int id) {
    switch (static_cast<TutorialIDEnum>(id)) {
    case TutorialIDEnum::Fight:
    case TutorialIDEnum::Hecheng:
    case TutorialIDEnum::Tupo:
        return 1.0f;
    case TutorialIDEnum::Box:
    case TutorialIDEnum::EquipFrame:
    case TutorialIDEnum::EquipRandAttr:
    case TutorialIDEnum::EquipLv:
        return 3.0f;
    default:
        return -1.0f;
    }
}

void RoomBase::OnTutorialFrameShowHandler(NoticeID, Args *args) {
    const int id = ArgsTool::Get<int>(args, 0, 0);
    const float delay = TutorialDelay(id);
    if (delay < 0)
        return;
    // The delay doubles as loading time for the tutorial's pictures. The id is copied into the
    // callback because the notice's arguments need not live that long.
    ToolsInGame::PrefetchTutorial(id);
    StartRoutine(FrameTools::DelayCallback(delay, [id] { ToolsInGame::TryTutorial(id); }));
}

// Each registration needs its counterpart in OnDisable, with the same notice and the same handler;
// one left behind would keep calling a room that is switched off or destroyed.
void RoomBase::OnEnable() {
    NoticeUI::RegisterNotice(NoticeID::EnterMapID, NoticeCall::Of<&RoomBase::OnNotice>(this));
    NoticeUI::RegisterNotice(NoticeID::CHANGE_HERO, NoticeCall::Of<&RoomBase::OnNotice>(this));
    NoticeUI::RegisterNotice(NoticeID::MAINCITY_TUTORIAL_SHOW,
                             NoticeCall::Of<&RoomBase::OnTutorialFrameShowHandler>(this));
}

void RoomBase::OnDisable() {
    NoticeUI::UnRegisterNotice(NoticeID::EnterMapID, NoticeCall::Of<&RoomBase::OnNotice>(this));
    NoticeUI::UnRegisterNotice(NoticeID::CHANGE_HERO, NoticeCall::Of<&RoomBase::OnNotice>(this));
    NoticeUI::UnRegisterNotice(NoticeID::MAINCITY_TUTORIAL_SHOW,
                               NoticeCall::Of<&RoomBase::OnTutorialFrameShowHandler>(this));
}

NURO_COMPONENT(RoomBase);

} // namespace NuroGame
