/*
 * Holds the one process-wide set of guide hooks, created at first use.
 */
#include "ui/guide/GuideEnvironment.h"

namespace NuroGame {

GuideEnvironment &GuideEnvironment::Current() {
    static GuideEnvironment env;
    return env;
}

} // namespace NuroGame
