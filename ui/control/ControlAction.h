#pragma once
// The gesture phase lives with the control sample, so the sticks, the skill buttons and the hero share one
// enumeration.
#include "combat/creature/CMD.h"
