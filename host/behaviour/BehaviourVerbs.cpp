/*
 * Keeps one process-wide table from verb name to typed parameters and callable, and reads loosely
 * typed values as numbers or truth.
 */
#include "host/behaviour/BehaviourVerbs.h"

#include <map>

namespace host {
namespace {
// Built on first use, so registering from static initialisers works; std::less<> lets find take a
// string_view without building a string.
std::map<std::string, BehaviourVerbs::Verb, std::less<>> &Table() {
    static std::map<std::string, BehaviourVerbs::Verb, std::less<>> table;
    return table;
}
} // namespace

void BehaviourVerbs::Register(std::string name, std::vector<BtType> params, Fn fn) {
    Verb v{name, std::move(params), std::move(fn)};
    Table()[std::move(name)] = std::move(v);
}

const BehaviourVerbs::Verb *BehaviourVerbs::Find(std::string_view name) {
    auto &t = Table();
    auto it = t.find(name);
    // Map nodes stay put, so the pointer outlives other registrations but dangles once this name
    // is unregistered.
    return it == t.end() ? nullptr : &it->second;
}

void BehaviourVerbs::Unregister(std::string_view name) {
    auto &t = Table();
    if (auto it = t.find(name); it != t.end())
        t.erase(it);
}

float BehaviourVerbs::ToFloat(const BtValue &v) {
    if (auto *i = std::get_if<int>(&v))
        return float(*i);
    if (auto *f = std::get_if<float>(&v))
        return *f;
    if (auto *b = std::get_if<bool>(&v))
        return *b ? 1.0f : 0.0f;
    return 0;
}

bool BehaviourVerbs::ToBool(const BtValue &v) {
    if (auto *b = std::get_if<bool>(&v))
        return *b;
    // Any non-empty text is true, even "0" or "false".
    if (auto *s = std::get_if<std::string>(&v))
        return !s->empty();
    if (std::holds_alternative<std::monostate>(v))
        return false;
    return ToFloat(v) != 0;
}

} // namespace host
