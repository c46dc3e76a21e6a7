#include "core/profile/ProfileEnvironment.h"

#include "online/server/ServerModule.h"

namespace NuroGame {

ProfileEnvironment &ProfileEnvironment::Current() {
    static ProfileEnvironment environment = [] {
        ProfileEnvironment env;
        env.setValue = [](const std::string &key, const std::string &value, const std::string &reason,
                          UploadDone done) {
            ServerModule *server = ServerModule::Instance();
            if (!server)
                return false;
            // The link refuses (and logs "Have Not Login") without an account and then never answers.
            bool loggedIn = !server->Gid.empty();
            server->SetValue(key, value, reason, done ? ServerModule::Callback(std::move(done)) : nullptr);
            return loggedIn;
        };
        return env;
    }();
    return environment;
}

} // namespace NuroGame
