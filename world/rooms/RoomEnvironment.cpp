/*
 * Keeps the one RoomEnvironment, built on the first Current() call and shared by reference.
 */
#include "world/rooms/RoomEnvironment.h"

namespace NuroGame {

RoomEnvironment &RoomEnvironment::Current() {
    static RoomEnvironment env;
    return env;
}

} // namespace NuroGame
