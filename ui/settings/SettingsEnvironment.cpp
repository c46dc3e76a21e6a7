#include "ui/settings/SettingsEnvironment.h"

namespace NuroGame {

SettingsEnvironment &SettingsEnvironment::Current() {
    static SettingsEnvironment env;
    return env;
}

} // namespace NuroGame
