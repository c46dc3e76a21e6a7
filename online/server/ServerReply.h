#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace NuroGame {

// One game-server reply body, decoded: Base64, XOR with the secret, UTF-8 JSON object.
struct DecodedReply {
    enum class Status { NotBase64, NotJson, Ok };
    Status status = Status::NotBase64;
    std::string text;    // the unscrambled text (empty when not Base64)
    nlohmann::json json; // the object when Ok
    std::string error;   // why it is not Ok
};

// The pure half of the server link: no state, no I/O, so the fuzzer can drive it.
class ServerReply {
public:
    static DecodedReply Decode(std::string_view body, std::string_view secret);
    // The integer `result`; throws std::runtime_error when it is missing or not an integer.
    static int Result(const nlohmann::json &reply);
    // The text `detail`; throws std::runtime_error when it is missing.
    static std::string Detail(const nlohmann::json &reply);
    // The text with the values of "ticket" and "token" members emptied, for logs.
    static std::string Redact(std::string_view text);
};

} // namespace NuroGame
