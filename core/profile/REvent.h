#pragma once

namespace NuroGame {

// Progress events reported through DataModule::PushEvent. The hook keeps no data yet; the numbers are
// those the callers pass, and a member not named here may still be passed by its number.
enum class REvent : int {
    video = 1,
    transform = 9,
    tutorial = 12,
    giveupleavelevel = 17,
    skillindex = 21,
    enter_world = 40,
    cloud_finish = 41,
    roguelikego = 42,
    roguelikego_needpp = 43,
    scrollpushsuccess = 44,
    scrollpushfail = 45,
};

} // namespace NuroGame
