#pragma once
#include "base/values/XvalueTraits.h"
#include "host/reflect/Reflect.h"

#include <cstdint>

namespace NuroGame {

// The kinds of room in a roguelike floor. The value is the type digit of a room layout and part of the
// enemy pool and map pool keys; the member name is the room's sound key.
enum class RoomType : int32_t {
    None = 0,
    Start = 1,
    Little = 2,
    Big = 3,
    Hecheng = 4,
    Box = 5,
    Boss = 6,
    SuperBoss = 7,
    Final = 8
};

NURO_REFLECT_ENUM(RoomType, "RoomType", kGameLibrary, None, Start, Little, Big, Hecheng, Box, Boss, SuperBoss, Final)

} // namespace NuroGame
