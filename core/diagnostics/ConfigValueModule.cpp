/*
 * Keeps a table of adjustable runtime settings, each with a description and three callbacks that
 * raise, lower and read it. Init fills the table with the vertical sync count and the target frame
 * rate; the getters and the two step methods then find an entry through Entry and run its
 * callback. No value is stored here: every read and step asks Application for the current one.
 */
#include "core/diagnostics/ConfigValueModule.h"

#include "core/registry/DebugTool.h"
#include "core/registry/RootModule.h"
#include "host/loop/Application.h"

#include <algorithm>

namespace NuroGame {

// The text is also the key in dict, so two settings must not share a name. A value outside the
// enumeration gives its decimal text.
std::string ConfigValueName(ConfigValue key) {
    switch (key) {
    case ConfigValue::VSyncCount:
        return "VSyncCount";
    case ConfigValue::TargetFrameRate:
        return "TargetFrameRate";
    }
    return std::to_string(static_cast<int>(key));
}

ConfigValueModule *ConfigValueModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<ConfigValueModule>() : nullptr;
}

void ConfigValueModule::Init() {
    // Emptying the table first lets Init run again without keeping old entries.
    dict.clear();
    using host::Application;
    // Moves in steps of one between 0 and 2; raising at 2 computes min(2, 3) and stays at 2.
    SetConfigValue(
        ConfigValue::VSyncCount, "垂直同步",
        [] { Application::SetVSyncCount(std::min(2, Application::VSyncCount() + 1)); },
        [] { Application::SetVSyncCount(std::max(0, Application::VSyncCount() - 1)); },
        [] { return Application::VSyncCount(); });
    // Steps by one between 0 and 120. A rate already above the limit is pulled down by a raise:
    // 144 becomes min(120, 145), so 120.
    SetConfigValue(
        ConfigValue::TargetFrameRate, "刷新率",
        [] { Application::SetTargetFrameRate(std::min(120, Application::TargetFrameRate() + 1)); },
        [] { Application::SetTargetFrameRate(std::max(0, Application::TargetFrameRate() - 1)); },
        [] { return Application::TargetFrameRate(); });
}

void ConfigValueModule::SetConfigValue(ConfigValue key, std::string description, std::function<void()> raise,
                                       std::function<void()> lower, std::function<int()> read) {
    // Setting the same key again replaces the whole entry.
    dict[ConfigValueName(key)] =
        ConfigStruct{key, std::move(description), std::move(raise), std::move(lower), std::move(read)};
}

std::vector<ConfigValue> ConfigValueModule::GetValues() const {
    std::vector<ConfigValue> keys;
    for (const auto &[name, entry] : dict)
        keys.push_back(entry.key);
    return keys;
}

// The pointer leads into dict, so it must not be kept across Init, which clears the table. A miss
// is logged here, and callers only have to handle null.
const ConfigValueModule::ConfigStruct *ConfigValueModule::Entry(ConfigValue key) const {
    auto it = dict.find(ConfigValueName(key));
    if (it == dict.end()) {
        DebugTool::LogError("Cannot find " + ConfigValueName(key));
        return nullptr;
    }
    return &it->second;
}

std::string ConfigValueModule::GetDesc(ConfigValue key) const {
    const ConfigStruct *e = Entry(key);
    return e ? e->description : std::string();
}

std::optional<int> ConfigValueModule::GetValue(ConfigValue key) const {
    const ConfigStruct *e = Entry(key);
    // An empty result means no entry or no reader, which keeps it apart from a real value of 0.
    if (!e || !e->getvalue)
        return std::nullopt;
    return e->getvalue();
}

void ConfigValueModule::AddValue(ConfigValue key) {
    // The callback is tested as well, because calling an empty std::function throws.
    if (const ConfigStruct *e = Entry(key); e && e->addvalue)
        e->addvalue();
}

void ConfigValueModule::DelValue(ConfigValue key) {
    if (const ConfigStruct *e = Entry(key); e && e->delvalue)
        e->delvalue();
}

} // namespace NuroGame
