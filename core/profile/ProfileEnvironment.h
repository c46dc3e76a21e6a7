#pragma once
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>

namespace NuroGame {

// What the profile reads from modules owned elsewhere (the server link, the tables, the server
// configuration, the hero module, the client log). Their owners fill these in; until then the neutral
// answers stand: no upload link, starting hero 0, 20 PP, reset generation 0, no daily-counter rows.
struct ProfileEnvironment {
    // The answer of one profile upload: success and the parsed reply (null when no reply was read).
    using UploadDone = std::function<void(bool, const nlohmann::json &)>;
    // ServerModule.SetValue. Answers false when the link refused the call at once (no account logged in)
    // and will never call back; true when the request is on its way.
    std::function<bool(const std::string &key, const std::string &value, const std::string &reason, UploadDone)>
        setValue;
    std::function<int()> firstHero;                       // FirstHero of Configuration row 2
    std::function<int()> ppStart;                         // the first entry of ConfigInGame.PPMaxCountLevels
    std::function<int()> firstBuyReset;                   // ConfigModule.FirstBuyReset
    std::function<bool(int)> hasHero;                     // HerosModule.HasHero
    std::function<void(const std::string &)> pushError;   // ServerLogModule.PushError
    std::function<std::optional<int>(int)> dailyMaxCount; // MaxCount of the EverydayCountData row

    static ProfileEnvironment &Current();
};

} // namespace NuroGame
