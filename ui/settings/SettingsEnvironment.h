#pragma once
#include <functional>
#include <string>

namespace NuroGame {

// What the settings window asks of modules that live elsewhere (the mode switch, the SDK layer, analytics).
// Their owners fill these in; until then the neutral answers stand: the home city (so no give-up), no
// forum, and the reports go nowhere.
struct SettingsEnvironment {
    // LogicModule.PType as its ProcessType number (Old 0, Tutorial 1, Normal 2, Level 3, Tower 4, Money 5,
    // Exp 6, Roguelike 7).
    std::function<int()> processType;
    // LogicModule.RemoveRoguelikeData: clears the saved run.
    std::function<void()> removeRoguelikeData;
    // OtherSDKsModule.IsSupportFunction / CallFunction with CommunityForum.
    std::function<bool()> forumSupported;
    std::function<void()> openForum;
    // AnalyticsModule.EndStage and the first-only named step AnalyticsModule.Step (onlyfirst, event, step).
    std::function<void(bool success)> endStage;
    std::function<void(bool onlyfirst, const std::string &eventname, const std::string &stepname)> analyticsStep;

    static SettingsEnvironment &Current();
    // Points the forum and analytics hooks at the SDK modules, through the registry at each call; the app calls
    // it once at start. The mode hooks stay with the mode switch's owner.
    static void ConnectEnvironments();
};

} // namespace NuroGame
