// Sealed profile writes (user_set_v2) against the local game server over loopback: what every profile upload
// of the game costs. Reports requests per second and the median round trip.
#include "host/net/Http.h"
#include "host/platform/Settings.h"
#include "online/server/AABB.h"
#include "online/server/ServerReply.h"
#include "tools/devserver/lib/GameServer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <unistd.h>

namespace {

// Turns the callback style of Http into a plain call. The callback fills a local by reference, so
// the loop has to run here, before the body is returned. If no callback has run by then, the
// result is an empty string.
std::string Call(host::HttpRequest request) {
    std::string body;
    host::Http::Send(std::move(request), [&](const host::HttpResponse &r) { body = r.body; });
    host::Http::RunUntilIdle(10);
    return body;
}

void BM_SealedUserSetRoundTrip(benchmark::State &state) {
    // The process id keeps two runs apart, and the removal clears what an earlier process with the
    // same id left behind.
    auto dir = std::filesystem::temp_directory_path() / ("nuro_bench_server_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    host::Settings settings = host::Settings::Generate();
    host::Settings::SetCurrent(settings);
    {
        devserver::GameServer server(dir.string(), settings);
        server.Start(0);
        std::string base = server.BaseUrl(), gid = "994@7", secret = NuroGame::AABB::Secret();
        std::string token = server.LoginToken("7");
        // The login has to come first because its ticket goes with each write below. A reply
        // without a ticket leaves the string empty.
        auto login = NuroGame::ServerReply::Decode(
            Call(host::HttpRequest::Post(base + "user_login",
                                         {{"gid", gid},
                                          {"token", token},
                                          {"data", NuroGame::AABB::EncodeInterweaved(token + ":2.0.6", gid, secret)}})),
            secret);
        std::string ticket = login.json.value("ticket", "");
        std::vector<double> latencies;
        int64_t i = 0, failures = 0;
        for (auto _ : state) {
            // The clock starts before the encoding and stops after the decoding, so the latency
            // covers both as well as the trip. The counter makes each payload differ: "gold:0:",
            // then "gold:1:".
            auto start = std::chrono::steady_clock::now();
            std::string data = NuroGame::AABB::EncodeInterweaved("gold:" + std::to_string(i++) + ":", gid, secret);
            auto reply = NuroGame::ServerReply::Decode(
                Call(host::HttpRequest::Post(base + "user_set_v2", {{"gid", gid}, {"data", data}, {"ticket", ticket}})),
                secret);
            // A missing result reads as 0 and so counts as a failure.
            failures += reply.status != NuroGame::DecodedReply::Status::Ok || reply.json.value("result", 0) != 1;
            latencies.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
        std::sort(latencies.begin(), latencies.end());
        state.SetItemsProcessed(state.iterations());
        // With an even count this takes the upper of the two middle samples: index 2 of 4.
        state.counters["median_us"] = latencies.empty() ? 0 : latencies[latencies.size() / 2];
        state.counters["failures"] = static_cast<double>(failures);
        // Connections are closed while the server still exists; it goes at the end of this block,
        // before its folder is removed.
        host::Http::CloseConnections();
    }
    host::Settings::SetCurrent(std::nullopt);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SealedUserSetRoundTrip)->Unit(benchmark::kMicrosecond)->MinTime(2.0)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
