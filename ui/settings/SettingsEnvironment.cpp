/*
 * Gives the forum and analytics hooks of one shared environment their working bodies. Each hook
 * looks its module up when called and holds no pointer, so connecting may come before the modules
 * exist.
 */
#include "ui/settings/SettingsEnvironment.h"

#include "host/scene/World.h"
#include "online/sdk/AnalyticsModule.h"
#include "online/sdk/OtherSDKsModule.h"

#include <any>

namespace NuroGame {

SettingsEnvironment &SettingsEnvironment::Current() {
    static SettingsEnvironment env;
    return env;
}

void SettingsEnvironment::ConnectEnvironments() {
    SettingsEnvironment &env = Current();
    // The world is checked before the registry is asked, so without one the forum counts as
    // unsupported and the other hooks do nothing. The lookup captures nothing, so each hook can
    // keep its own copy.
    auto sdks = []() -> OtherSDKsModule * { return host::World::Current() ? OtherSDKsModule::Instance() : nullptr; };
    auto analytics = []() -> AnalyticsModule * {
        return host::World::Current() ? AnalyticsModule::Instance() : nullptr;
    };
    env.forumSupported = [sdks] {
        OtherSDKsModule *m = sdks();
        return m && m->IsSupportFunction(OtherSDKFuntionEnum::CommunityForum);
    };
    env.openForum = [sdks] {
        if (OtherSDKsModule *m = sdks())
            m->CallFunction(OtherSDKFuntionEnum::CommunityForum, std::any());
    };
    env.endStage = [analytics](bool success) {
        if (AnalyticsModule *m = analytics())
            m->EndStage(success);
    };
    env.analyticsStep = [analytics](bool onlyfirst, const std::string &eventname, const std::string &stepname) {
        if (AnalyticsModule *m = analytics())
            m->Step(onlyfirst, eventname, stepname);
    };
}

} // namespace NuroGame
