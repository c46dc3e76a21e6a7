/*
 * Keeps named battle values behind two replaceable hooks, falling back to a local map while a hook
 * is empty. Get and Set test their own hook separately, so both must be installed together or
 * reads and writes go to different stores.
 */
#include "combat/hud/FightRecords.h"

namespace NuroGame {

std::unordered_map<std::string, float> &FightRecords::Local() {
    static auto *records = new std::unordered_map<std::string, float>();
    return *records;
}

FightRecords &FightRecords::Current() {
    static FightRecords current;
    return current;
}

void FightRecords::Reset() {
    // Drops the installed hooks as well as the local values.
    Current() = FightRecords{};
    Local().clear();
}

float FightRecords::Get(const std::string &key) {
    if (auto &get = Current().get)
        return get(key);
    auto it = Local().find(key);
    // An unknown key reads as 0, so Raise stores a first value only when it is above 0.
    return it == Local().end() ? 0.0f : it->second;
}

void FightRecords::Set(const std::string &key, float value) {
    if (auto &set = Current().set)
        set(key, value);
    else
        Local()[key] = value;
}

void FightRecords::Raise(const std::string &key, float value) {
    if (Get(key) < value)
        Set(key, value);
}

} // namespace NuroGame
