#include "core/profile/ProfileEnvironment.h"

namespace NuroGame {

ProfileEnvironment &ProfileEnvironment::Current() {
    static ProfileEnvironment environment;
    return environment;
}

} // namespace NuroGame
