#pragma once

namespace NuroGame {

// The one place where the subsystems' hooks meet: every environment whose two sides are both in the game is
// filled here, and the per-subsystem connectors are run from here, so a new connection is added in one file.
// Every hook installed here looks its module up on each call and answers neutrally when there is no world
// (or the registry is being torn down), so connecting before the registry exists, or twice, is harmless.
struct GameEnvironments {
    static void ConnectAll();

private:
    static void ConnectSubsystems();
    static void ConnectRooms();
    static void ConnectEconomy();
    static void ConnectWindows();
};

} // namespace NuroGame
