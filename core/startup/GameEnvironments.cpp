#include "core/startup/GameEnvironments.h"

#include "combat/attributes/CreatureSoftdata.h"
#include "combat/creature/Creature.h"
#include "combat/creature/CreatureStateInterface.h"
#include "combat/enemies/EnimyStruct.h"
#include "combat/skills/SkillModule.h"
#include "core/registry/DebugTool.h"
#include "core/registry/RootModule.h"
#include "core/time/TimeModule.h"
#include "core/tools/FrameTools.h"
#include "core/tools/Tools.h"
#include "gear/equipment/EquipModule.h"
#include "gear/heroes/HerosModule.h"
#include "host/scene/Object.h"
#include "host/scene/Templates.h"
#include "host/scene/World.h"
#include "host/tmx/TmxMap.h"
#include "modes/economy/EconomyEnvironment.h"
#include "modes/logic/ProcessEnvironment.h"
#include "online/sdk/AdModule.h"
#include "online/sdk/AnalyticsModule.h"
#include "online/sdk/NuroExtern.h"
#include "online/sdk/SDK_Configs.h"
#include "online/sdk/SdkEnvironment.h"
#include "online/startup/ServerLogModule.h"
#include "ui/guide/GuideModule.h"
#include "ui/guide/TutorialFrame.h"
#include "ui/settings/SettingsEnvironment.h"
#include "ui/windows/RateFrame.h"
#include "world/rooms/RoomBase.h"
#include "world/rooms/RoomEnvironment.h"

#include <algorithm>

namespace NuroGame {

namespace {

// A module through the registry, or null without a world: a hook called after the world is gone (a test's
// teardown, the app's exit) must neither make a registry nor log about the missing one.
template <class M> M *Live() {
    return host::World::Current() ? M::Instance() : nullptr;
}

Creature *CreatureOf(host::Object *object) {
    return object ? object->GetComponent<Creature>() : nullptr;
}

host::Object *CreateCreature(Group group, const EnimyStruct &cs, host::Object *objParent, host::Object *uiParent,
                             host::TmxMap *map, host::Vec3 pos) {
    host::Object *o = FrameTools::CreateTemplate(
        objParent, Tools::GetString(StrUnit::Creature, StrType::Template_PathName, cs.creatureID));
    if (!o)
        return nullptr;
    o->GetTransform().SetLocalPosition(pos);
    // The head display is drawn by the fight HUD; until its template exists the creature goes without one.
    host::Object *ui = nullptr;
    if (host::Templates::Exists(RoomBase::CreatureUITemplate))
        ui = FrameTools::CreateTemplate(uiParent, RoomBase::CreatureUITemplate);
    if (ui)
        ui->GetTransform().SetLocalPosition(pos);
    Creature *creature = CreatureOf(o);
    if (!creature) {
        DebugTool::LogError("CreateCreature: 模板没有 Creature " + std::to_string(cs.creatureID));
        return o;
    }
    // The creature writes the drawn id of a random pool back into its record; the room keeps its own copy.
    EnimyStruct record = cs;
    creature->LoadWithStructData(static_cast<int>(group), record, map ? map->GetObject() : nullptr, ui);
    return o;
}

} // namespace

void GameEnvironments::ConnectAll() {
    ConnectSubsystems();
    ConnectRooms();
    ConnectEconomy();
    ConnectWindows();
}

void GameEnvironments::ConnectSubsystems() {
    SkillModule::ConnectEnvironments();
    GuideModule::ConnectEnvironments();
    SettingsEnvironment::ConnectEnvironments();
    EconomyEnvironment::ConnectEnvironments();
    // Before the rooms below: their arrival steps extend the mode switch's.
    ProcessEnvironment::ConnectEnvironments();
}

void GameEnvironments::ConnectRooms() {
    RoomEnvironment &env = RoomEnvironment::Current();
    env.createCreature = &CreateCreature;
    env.registerHero = [](host::Object *hero) {
        if (Creature *c = CreatureOf(hero))
            c->RegistToViewControlCreature();
    };
    env.bindTopbar = [](host::Object *topbarShell, host::Object *hero) {
        Creature *c = CreatureOf(hero);
        if (!c || !topbarShell)
            return;
        // The top bar may still be sliding in, switched off: bind it all the same.
        if (auto *view = topbarShell->GetComponentInChildren<CreatureStateInterface>(true))
            c->BindingStateView(view);
    };
    env.setSafe = [](host::Object *hero) {
        if (Creature *c = CreatureOf(hero)) {
            Args args{true};
            c->SetSafe(NoticeID::SAFE_OR_NOT, &args);
        }
    };
    env.removeCreature = [](host::Object *creature) {
        if (Creature *c = CreatureOf(creature))
            c->RemoveCreature(0);
        else if (creature)
            host::Object::DestroyImmediate(creature);
    };
    env.currentHero = [] {
        HerosModule *heros = Live<HerosModule>();
        return heros ? heros->GetCurrentHero() : 0;
    };
    env.heroLevel = [](int hero) {
        HerosModule *heros = Live<HerosModule>();
        return heros ? heros->GetHeroLv(hero) : 1;
    };
    env.pushRecord = [](const std::vector<int> &record) {
        if (ServerLogModule *log = Live<ServerLogModule>())
            log->PushRecord(record);
    };
    env.pushError = [](const std::string &text) {
        if (ServerLogModule *log = Live<ServerLogModule>())
            log->PushError(text);
    };
    // Mail and activity refreshes join these once their modules are in the game.
    env.prepareMaincity = [] {
        if (AnalyticsModule *analytics = Live<AnalyticsModule>())
            analytics->Step(true, AnalyticsModule::FirstLoginProcess, 17);
        if (TimeModule *clock = Live<TimeModule>())
            clock->SyncTime();
    };
    // The mode switch grants the interrupted run's rewards and resets the main chest; the login funnels end
    // here. Wrapped afresh on every ConnectAll, since the mode switch's connector runs just before.
    env.arrivalResets = [resets = env.arrivalResets] {
        if (resets)
            resets();
        if (AnalyticsModule *analytics = Live<AnalyticsModule>()) {
            analytics->Step(true, AnalyticsModule::FirstLoginProcess, 18);
            analytics->Step(false, AnalyticsModule::LoginProcess, 12);
        }
    };
    env.equipWorn = [] {
        EquipModule *equip = Live<EquipModule>();
        if (!equip)
            return false;
        auto slots = equip->GetCurrentSlots();
        return std::any_of(slots.begin(), slots.end(), [](int id) { return id > 0; });
    };
    env.equipOwned = [] {
        EquipModule *equip = Live<EquipModule>();
        return equip ? static_cast<int>(equip->GetEquiplist({true, true, true, true}, true).size()) : 0;
    };
}

void GameEnvironments::ConnectEconomy() {
    EconomyEnvironment &env = EconomyEnvironment::Current();
    env.analyticsEvent = [](const std::string &key, int value) {
        if (AnalyticsModule *analytics = Live<AnalyticsModule>())
            analytics->Event(key, value);
    };
    env.analyticsEventWithData = [](const std::string &key, int value) {
        if (AnalyticsModule *analytics = Live<AnalyticsModule>())
            analytics->EventWithData(key, value, true, true, true, true, true, true);
    };
    env.adReady = [](int reason) {
        AdModule *ads = Live<AdModule>();
        return ads && ads->ReadyReward(static_cast<AdModule::AdReason>(reason));
    };
    env.showAd = [](int reason, std::function<void(bool)> done) {
        AdModule *ads = Live<AdModule>();
        if (!ads) {
            // No ad service: the offer ends unwatched rather than leaving its window waiting.
            if (done)
                done(false);
            return;
        }
        ads->ShowRewardBasedVideo(static_cast<AdModule::AdReason>(reason),
                                  [done = std::move(done)](AdModule::AdReason, bool success) {
                                      if (done)
                                          done(success);
                                  });
    };
}

void GameEnvironments::ConnectWindows() {
    TutorialFrame::HeroUnsafe = [] {
        Creature *hero = Creature::ViewControlCreature();
        return hero && hero->softdata && !hero->softdata->Safe();
    };
    RateFrame::StoreLink = [] { return SDK_Configs::GetURL(SdkEnvironment::ChannelId()); };
    RateFrame::OpenURL = [](const std::string &url) { NuroExtern::OpenURL(url); };
}

} // namespace NuroGame
