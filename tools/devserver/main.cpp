// nuro-devserver: the local game server on a loopback port, or one editing command on its data.
#include "host/log/Log.h"
#include "host/platform/Settings.h"
#include "tools/devserver/lib/Commands.h"
#include "tools/devserver/lib/GameServer.h"

#include <csignal>
#include <filesystem>
#include <iostream>
#include <semaphore>

namespace {
// Starts at zero, so the acquire in main sleeps until a signal handler releases it.
std::binary_semaphore stopSignal(0);
void OnSignal(int) {
    stopSignal.release();
}
} // namespace

int main(int argc, char **argv) {
    std::string dataDir;
    int port = 0;
    bool developers = false;
    std::vector<std::string> rest;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // The bounds test keeps argv[++i] in range. A trailing --data with no value falls through
        // to rest and counts as a word of a command.
        if (a == "--data" && i + 1 < argc) {
            dataDir = argv[++i];
        } else if (a == "--port" && i + 1 < argc) {
            port = std::atoi(argv[++i]);
        } else if (a == "--developers") {
            developers = true;
        } else if (a == "--help" || a == "-h") {
            std::cout << devserver::Commands::Usage();
            return 0;
        } else {
            rest.push_back(a);
        }
    }
    // Exit code 2 marks bad usage; a failure to load settings, open the data or start serving
    // gives 1.
    if (dataDir.empty()) {
        std::cerr << devserver::Commands::Usage();
        return 2;
    }
    auto settings = host::Settings::LoadOrCreate(host::Settings::DefaultPath(dataDir));
    if (!settings) {
        return 1;
    }
    devserver::GameServer server(dataDir, *settings);
    if (!server.IsOpen()) {
        return 1;
    }
    // Leftover words select the one-shot mode: the command's result becomes the exit code and
    // Start is never reached.
    if (!rest.empty()) {
        return server.WithStore([&](devserver::Store &store) {
            return devserver::Commands::Run(store, *settings, rest, std::cout, std::cerr);
        });
    }
    server.SetDevelopers(developers);
    if (server.Start(port) < 0) {
        return 1;
    }
    // The port line lets a script that asked for port 0 find the server.
    std::cout << "listening " << server.BaseUrl() << std::endl;
    // The handlers go in after the server is up, so an interrupt during startup still ends the
    // process in the default way.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    stopSignal.acquire();
    server.Stop();
    return 0;
}
