#pragma once
#include <nlohmann/json.hpp>

#include <cstddef>
#include <string_view>

namespace host {

// What a reply from outside may be: deeper JSON than this is refused before it is parsed (the parser and
// every later dump of it recurse once a level), and a body over its request's cap is refused as a failed
// request.
struct ReplyLimits {
    static constexpr int MaxJsonDepth = 64;
    // Every ordinary request (profiles, lists, configuration): far above the largest real reply.
    static constexpr std::size_t MaxBodyBytes = 4u << 20;
    // A version record or another small document.
    static constexpr std::size_t MaxSmallBodyBytes = 256u << 10;
    // A hot-fix patch.
    static constexpr std::size_t MaxPatchBytes = 64u << 20;
};

// The deepest nesting of objects and arrays in the text (strings skipped), counting stops once past limit.
int JsonDepth(std::string_view text, int limit = ReplyLimits::MaxJsonDepth);

// Parses outside JSON: a discarded value when it is not JSON or is nested deeper than maxDepth.
nlohmann::json ParseOutsideJson(std::string_view text, int maxDepth = ReplyLimits::MaxJsonDepth);

} // namespace host
