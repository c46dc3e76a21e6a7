#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>

namespace NuroGame {

// One running interval refill: the refill id and the server-clock second at which its current interval began.
struct TimeEvent {
    int key = 0;
    int64_t last = 0;
    bool operator==(const TimeEvent &) const = default;
};

// {"key":K,"last":L}, in that order: the stored form the server keeps.
void to_json(nlohmann::ordered_json &j, const TimeEvent &event);
void from_json(const nlohmann::json &j, TimeEvent &event);

} // namespace NuroGame
