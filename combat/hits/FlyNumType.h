#pragma once
// One kind of floating number for the hits and the numbers that show them: the overhead UI owns the enum.
#include "combat/hud/FlyNumType.h"
