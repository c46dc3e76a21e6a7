#pragma once
#include <algorithm>
#include <string>
#include <vector>

namespace NuroGame {

// One timed line of a story video: shown once the clip has played past `start` seconds.
struct SubtitleUnit {
    SubtitleUnit() = default;
    SubtitleUnit(float start, std::string text) : start(start), text(std::move(text)) {}
    float start = 0;
    std::string text;

    // The lines of a subtitle table (keyed by start time), earliest first.
    template <class Row> static std::vector<SubtitleUnit> FromTable() {
        std::vector<float> keys = Row::GetKeys();
        std::sort(keys.begin(), keys.end());
        std::vector<SubtitleUnit> list;
        for (float key : keys)
            if (auto row = Row::GetData(key))
                list.emplace_back(key, row->subtitle);
        return list;
    }
};

} // namespace NuroGame
