#pragma once
#include "base/registry/BaseModule.h"
#include "host/scene/Component.h"

#include <tsl/ordered_map.h>

#include <optional>
#include <string>
#include <vector>

namespace NuroGame {

// The display settings a developer may tune while the game runs.
enum class ConfigValue { VSyncCount = 0, TargetFrameRate = 1 };

std::string ConfigValueName(ConfigValue key);

// The tunable values of the values window: each entry raises, lowers and reads one host setting at once.
// Nothing is stored; a restart brings the game's own settings back.
class ConfigValueModule : public host::Component, public BaseModule {
public:
    // One entry: what it tunes and how the window names it. Raising, lowering and reading go by the key.
    struct ConfigStruct {
        ConfigValue key = ConfigValue::VSyncCount;
        std::string description;
    };

    static ConfigValueModule *Instance();
    // A fresh map with the vertical-sync count and the target frame rate, in that order.
    void Init() override;

    void SetConfigValue(ConfigValue key, std::string description);
    std::vector<ConfigValue> GetValues() const;
    std::string GetDesc(ConfigValue key) const;
    // Nothing when the key has no entry.
    std::optional<int> GetValue(ConfigValue key) const;
    void AddValue(ConfigValue key);
    void DelValue(ConfigValue key);
    int GetConfigValueInt(ConfigValue) const { return 0; }

    // Keyed by the key's name, in the order the entries were made.
    tsl::ordered_map<std::string, ConfigStruct> dict;

private:
    const ConfigStruct *Entry(ConfigValue key) const;
};

} // namespace NuroGame
