#pragma once

namespace NuroGame {

// How far the start-up chain has come; the title scene shows StringConfig's text for each value.
enum class LoadState {
    VersionURL_Loading = 0,
    VersionURL_NetFail = 1,
    VersionURL_PraseFail = 2,
    GameConfig_Loading = 3,
    GameConfig_NetFail = 4,
    GameConfig_PraseFail = 5,
    GameConfig_Low = 6,
    Notice_Loading = 7,
    Notice_NetFail = 8,
    Notice_PraseFail = 9,
    Notice_Have = 10,
    Notice_None = 11,
};

} // namespace NuroGame
