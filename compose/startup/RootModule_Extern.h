#pragma once

namespace NuroGame {

class RootModule;

// The modules that exist before login, created in a fixed order once the version chain has handled the
// version record, the server configuration and the patches.
struct RootModule_Extern {
    static void InitModules(RootModule *root);
    static void Init_BeforeHomeNotice(RootModule *) {}
    static void Init_AfterLogin(RootModule *) {}

    static constexpr int SleepTimeoutSeconds = 180;
};

} // namespace NuroGame
