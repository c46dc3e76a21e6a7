/*
 * Keeps the one game server of this process in a function-local slot: StartInProcess fills it,
 * StopInProcess destroys the server, and a pointer taken from InProcessServer must not be used
 * after that.
 */
#include "tools/devserver/lib/InProcess.h"

#include "host/log/Log.h"
#include "host/platform/Settings.h"
#include "tools/devserver/lib/GameServer.h"

#include <memory>

namespace devserver {
namespace {
std::unique_ptr<GameServer> &Slot() {
    static std::unique_ptr<GameServer> server;
    return server;
}
} // namespace

std::string StartInProcess(const std::string &dataDir) {
    auto &server = Slot();
    if (server) {
        return server->BaseUrl();
    }
    auto settings = host::Settings::LoadOrCreate(host::Settings::DefaultPath(dataDir));
    if (!settings) {
        host::Log::Error("devserver: no usable settings file; the local game server stays off");
        return {};
    }
    auto created = std::make_unique<GameServer>(dataDir, *settings);
    if (!created->IsOpen() || created->Start(0) < 0) {
        host::Log::Error("devserver: the local game server could not start");
        return {};
    }
    // Stored only once it listens, so a failed attempt leaves the slot empty and a later call can
    // try again.
    server = std::move(created);
    return server->BaseUrl();
}

void StopInProcess() {
    Slot().reset();
}

GameServer *InProcessServer() {
    return Slot().get();
}

} // namespace devserver
