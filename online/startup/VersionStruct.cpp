/*
 * Turns the text of the version record into a VersionStruct, all or nothing: one member of the
 * wrong kind rejects the whole record.
 */
#include "online/startup/VersionStruct.h"

#include "host/net/ReplyLimits.h"

namespace NuroGame {

std::optional<VersionStruct> VersionStruct::Parse(const std::string &text) {
    nlohmann::json j = host::ParseOutsideJson(text);
    if (!j.is_object())
        return std::nullopt;
    VersionStruct v;
    bool ok = true;
    // A missing or null member leaves the default in place and is no error. A wrong kind only
    // clears ok; the verdict falls after the last member.
    auto str = [&](const char *name, std::string &out) {
        auto it = j.find(name);
        if (it == j.end() || it->is_null())
            return;
        if (it->is_string())
            out = it->get<std::string>();
        else
            ok = false;
    };
    str("URL", v.URL);
    str("ReviewURL", v.ReviewURL);
    str("ReviewChannelVersion", v.ReviewChannelVersion);
    str("LogURL", v.LogURL);
    str("Notice", v.Notice);
    if (auto it = j.find("Logid"); it != j.end() && !it->is_null()) {
        // Only a JSON integer passes: 1 is taken, while 1.0 and "1" reject the record.
        if (it->is_number_integer())
            v.Logid = it->get<int>();
        else
            ok = false;
    }
    if (!ok)
        return std::nullopt;
    return v;
}

} // namespace NuroGame
