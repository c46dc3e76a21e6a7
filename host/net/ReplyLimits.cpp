/*
 * Measures JSON nesting with a flat scan that uses no recursion, so that text nested past the cap
 * never reaches the parser.
 */
#include "host/net/ReplyLimits.h"

namespace host {

int JsonDepth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            // With limit 1, "[[1]]" reaches depth 2 at the second bracket and returns 2 there,
            // which is enough for the caller's comparison.
            if (++depth > deepest && (deepest = depth) > limit)
                return deepest;
        } else if ((c == '}' || c == ']') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

nlohmann::json ParseOutsideJson(std::string_view text, int maxDepth) {
    if (JsonDepth(text, maxDepth) > maxDepth)
        return nlohmann::json(nlohmann::json::value_t::discarded);
    return nlohmann::json::parse(text, nullptr, false);
}

} // namespace host
