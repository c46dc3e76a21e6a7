/*
 * Maps a small set of keys to descriptions and forwards reads and steps straight to the host
 * application. Init fills dict, and the window lists it through GetValues. Reading, raising and
 * lowering first look the key up with Entry, so Current and Step run only for registered keys.
 */
#include "compose/diagnostics/ConfigValueModule.h"

#include "base/registry/DebugTool.h"
#include "base/registry/RootModule.h"
#include "host/loop/Application.h"

#include <algorithm>

namespace NuroGame {

std::string ConfigValueName(ConfigValue key) {
    switch (key) {
    case ConfigValue::VSyncCount:
        return "VSyncCount";
    case ConfigValue::TargetFrameRate:
        return "TargetFrameRate";
    }
    // A number outside the enum still gets a distinct name, which matters because the name is the
    // key of dict.
    return std::to_string(static_cast<int>(key));
}

ConfigValueModule *ConfigValueModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<ConfigValueModule>() : nullptr;
}

void ConfigValueModule::Init() {
    dict.clear();
    SetConfigValue(ConfigValue::VSyncCount, "垂直同步");
    SetConfigValue(ConfigValue::TargetFrameRate, "刷新率");
}

void ConfigValueModule::SetConfigValue(ConfigValue key, std::string description) {
    // Setting a key again replaces its entry, so no duplicate button appears.
    dict[ConfigValueName(key)] = ConfigStruct{key, std::move(description)};
}

namespace {

int Current(ConfigValue key) {
    // Anything other than VSyncCount is treated as the frame rate, here and in Step; a new key
    // needs its own branch in both.
    return key == ConfigValue::VSyncCount ? host::Application::VSyncCount() : host::Application::TargetFrameRate();
}

// One step up stops at the key's top, one step down at 0.
void Step(ConfigValue key, int by) {
    const int top = key == ConfigValue::VSyncCount ? 2 : 120;
    // Each direction guards only its own end: a frame rate of 200 lowered gives 199, while 200
    // raised gives 120.
    const int value = by > 0 ? std::min(top, Current(key) + by) : std::max(0, Current(key) + by);
    if (key == ConfigValue::VSyncCount)
        host::Application::SetVSyncCount(value);
    else
        host::Application::SetTargetFrameRate(value);
}

} // namespace

std::vector<ConfigValue> ConfigValueModule::GetValues() const {
    std::vector<ConfigValue> keys;
    for (const auto &[name, entry] : dict)
        keys.push_back(entry.key);
    return keys;
}

// The result points into dict and must not be kept across Init, which clears the map.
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
    if (!Entry(key))
        return std::nullopt;
    return Current(key);
}

void ConfigValueModule::AddValue(ConfigValue key) {
    if (Entry(key))
        Step(key, 1);
}

void ConfigValueModule::DelValue(ConfigValue key) {
    if (Entry(key))
        Step(key, -1);
}

} // namespace NuroGame
