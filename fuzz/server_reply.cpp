// Game-server replies and sealed fields come from the network: the decoder and the server's unsealing
// must answer every input with a verdict, never a crash.
#include "online/server/AABB.h"
#include "online/server/ServerReply.h"
#include "tools/devserver/lib/ServerSeal.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    std::string input(reinterpret_cast<const char *>(data), size);
    const std::string secret = "k8#Qz!p2Lm9@xR4vT7w";
    auto reply = NuroGame::ServerReply::Decode(input, secret);
    if (reply.status == NuroGame::DecodedReply::Status::Ok) {
        try {
            NuroGame::ServerReply::Result(reply.json);
            NuroGame::ServerReply::Detail(reply.json);
        } catch (const std::runtime_error &) {
        }
    }
    NuroGame::ServerReply::Redact(reply.text);
    NuroGame::ServerReply::Redact(input);

    // The same bytes as a scrambled body must decode back to themselves.
    auto scrambled = NuroGame::ServerReply::Decode(devserver::ServerSeal::Scramble(input, secret), secret);
    if (scrambled.text != input) {
        __builtin_trap();
    }

    // As a sealed field: the server's verdict, and what the client seals must open again.
    size_t cut = input.find('|');
    std::string gid = cut == std::string::npos ? "994@7" : input.substr(0, cut);
    std::string rest = cut == std::string::npos ? input : input.substr(cut + 1);
    devserver::ServerSeal::Unseal(rest, gid, secret);
    auto opened = devserver::ServerSeal::Unseal(NuroGame::AABB::EncodeInterweaved(rest, gid, secret), gid, secret);
    if (!opened || *opened != rest) {
        __builtin_trap();
    }
    return 0;
}
