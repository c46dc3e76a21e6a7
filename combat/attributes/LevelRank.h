#pragma once
#include "base/registry/DebugTool.h"

#include <functional>
#include <utility>
#include <vector>

namespace NuroGame {

// Which entry wins right now among entries that compete by level and come and go in any order; the
// callback hears every change of winner. The winner is the last entry of the highest non-empty level.
// A creature keeps two: its body animation (replace mode) and its shown buff.
template <class Key, class Data> class LevelRank {
public:
    using Entry = std::pair<Key, Data>;
    using RankCall = std::function<void(const Key &, const Data &)>;

    // levelCount empty levels (none for 0 or less). Nothing is announced yet.
    void Init(int levelCount, RankCall callback, bool replaceMode) {
        runtimelist.assign(levelCount > 0 ? static_cast<size_t>(levelCount) : 0u, {});
        changedcall = std::move(callback);
        replace = replaceMode;
        first = true;
        current = Key{};
    }

    void Add(const Key &key, const Data &data, int level) {
        if (level < 0 || level >= static_cast<int>(runtimelist.size())) {
            DebugTool::LogError("level ERROR");
            return;
        }
        std::vector<Entry> &list = runtimelist[static_cast<size_t>(level)];
        if (replace) {
            // One slot per level: a new walk or hit animation takes its level's place wherever the key was.
            if (list.empty())
                list.emplace_back(key, data);
            else
                list.front() = Entry(key, data);
        } else {
            if (Contains(key))
                return; // not even a check: the winner cannot have changed
            list.emplace_back(key, data);
        }
        CheckAndCallCurrent();
    }

    void Remove(const Key &key) {
        for (std::vector<Entry> &list : runtimelist) {
            for (auto it = list.begin(); it != list.end(); ++it) {
                if (it->first == key) {
                    list.erase(it);
                    CheckAndCallCurrent();
                    return;
                }
            }
        }
    }

    // The winner, or the empty pair when nothing is ranked.
    Entry Last() const {
        for (auto level = runtimelist.rbegin(); level != runtimelist.rend(); ++level)
            if (!level->empty())
                return level->back();
        DebugTool::Log("Can't find");
        return Entry(Key{}, Data{});
    }

    // Announces the winner the first time, then only when its key differs from the last one announced;
    // a winner whose data changed under the same key is not announced again.
    void CheckAndCallCurrent() {
        Entry winner = Last();
        if (!first && winner.first == current)
            return;
        first = false;
        current = winner.first;
        if (changedcall)
            changedcall(winner.first, winner.second);
    }

    bool Contains(const Key &key) const {
        for (const std::vector<Entry> &list : runtimelist)
            for (const Entry &entry : list)
                if (entry.first == key)
                    return true;
        return false;
    }
    const Key &Current() const { return current; }
    int LevelCount() const { return static_cast<int>(runtimelist.size()); }

private:
    std::vector<std::vector<Entry>> runtimelist; // level 0 first
    RankCall changedcall;
    bool replace = false;
    bool first = true;
    Key current{};
};

} // namespace NuroGame
