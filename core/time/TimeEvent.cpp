/*
 * Converts a refill event to and from JSON: non-object input throws, a missing field reads as
 * zero, and the target is assigned last, so a failed read leaves it unchanged.
 */
#include "core/time/TimeEvent.h"

namespace NuroGame {

void to_json(nlohmann::ordered_json &j, const TimeEvent &event) {
    j = nlohmann::ordered_json::object();
    j["key"] = event.key;
    j["last"] = event.last;
}

void from_json(const nlohmann::json &j, TimeEvent &event) {
    if (!j.is_object())
        throw nlohmann::json::type_error::create(302, "a refill event is a JSON object", &j);
    TimeEvent read;
    if (j.contains("key"))
        read.key = j.at("key").get<int>();
    if (j.contains("last"))
        read.last = j.at("last").get<int64_t>();
    event = read;
}

} // namespace NuroGame
