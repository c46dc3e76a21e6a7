#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace NuroGame {

// One mail as the server writes it into the mail lists. `extra` is a run of entries "name:value,".
struct MailStruct {
    std::string name;
    std::string desc;
    std::string extra;
    int dropid = 0;

    // False for a mail sent before the player registered ("beforetime:" earlier than the registration time);
    // a missing or unreadable "beforetime:" shows the mail.
    bool TimeCheck(int64_t registTime) const;
    // The same against the profile's registration time.
    bool TimeCheck() const;
    // The value of the entry "name:" in extra (up to the next ","), or nullopt when there is none.
    std::optional<std::string> ExtraEntry(const std::string &entryName) const;
    // The "mailid:" entry, or an empty text.
    std::string MailId() const;
    // Mail ids become parts of profile keys and so of the "key:value:reason" upload text: only letters,
    // digits, "_" and "-" may pass.
    static bool IsSafeId(const std::string &id);

    bool operator==(const MailStruct &) const = default;
};

void to_json(nlohmann::ordered_json &j, const MailStruct &mail);
// Members are taken by name; a missing member keeps its default. A member of the wrong type throws.
void from_json(const nlohmann::json &j, MailStruct &mail);

} // namespace NuroGame
