#pragma once
#include <string>

namespace devserver {

class GameServer;

// Starts the local game server inside the game on a free loopback port, with its data in the player's data
// folder (dataDir/devserver/, the settings in dataDir/settings.json). Answers the base URL (also the content
// root), or an empty text when it could not start. A second call answers the running server's URL.
std::string StartInProcess(const std::string &dataDir);
void StopInProcess();
// The running in-process server, or null.
GameServer *InProcessServer();

} // namespace devserver
