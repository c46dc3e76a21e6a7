/*
 * Decides whether a mail is shown to a player and turns mails to and from JSON. ExtraEntry is the
 * one reader of the extra text; MailId and TimeCheck both build on it, so the entry format is
 * settled in one place. Nothing here keeps state beyond the mail itself.
 */
#include "core/profile/MailStruct.h"

#include "core/profile/DataModule.h"

#include <cctype>
#include <charconv>

namespace NuroGame {

std::optional<std::string> MailStruct::ExtraEntry(const std::string &entryName) const {
    // The colon is part of the search, so asking for "mail" cannot match "mailid:". In
    // "mailid:a7,beforetime:100," the value of mailid begins at 7, the comma is at 9, and "a7"
    // comes back.
    std::string marker = entryName + ":";
    size_t at = extra.find(marker);
    // An entry starts the text or follows the comma that ends the one before it.
    while (at != std::string::npos && at != 0 && extra[at - 1] != ',')
        at = extra.find(marker, at + 1);
    if (at == std::string::npos)
        return std::nullopt;
    size_t begin = at + marker.size();
    size_t end = extra.find(',', begin);
    return extra.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

std::string MailStruct::MailId() const {
    return ExtraEntry("mailid").value_or("");
}

bool MailStruct::IsSafeId(const std::string &id) {
    for (unsigned char c : id) {
        if (!std::isalnum(c) && c != '_' && c != '-')
            return false;
    }
    return true;
}

bool MailStruct::TimeCheck(int64_t registTime) const {
    std::optional<std::string> before = ExtraEntry("beforetime");
    if (!before)
        return true;
    // from_chars skips no blanks, so they are trimmed first. It must also use up the whole text:
    // "12x", or a number too big for int64_t, shows the mail.
    std::string text = *before;
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.erase(text.begin());
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.pop_back();
    int64_t time = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), time);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size())
        return true;
    return time >= registTime;
}

bool MailStruct::TimeCheck() const {
    DataModule *data = DataModule::Instance();
    return TimeCheck(data ? data->RegistTime() : 0);
}

void to_json(nlohmann::ordered_json &j, const MailStruct &mail) {
    j = nlohmann::ordered_json::object();
    j["name"] = mail.name;
    j["desc"] = mail.desc;
    j["extra"] = mail.extra;
    j["dropid"] = mail.dropid;
}

void from_json(const nlohmann::json &j, MailStruct &mail) {
    // Filled apart and copied at the end, so a member that throws leaves the caller's mail
    // untouched. A null member counts as missing.
    MailStruct read;
    if (!j.is_object())
        throw nlohmann::json::type_error::create(302, "a mail is a JSON object", &j);
    if (j.contains("name") && !j["name"].is_null())
        read.name = j["name"].get<std::string>();
    if (j.contains("desc") && !j["desc"].is_null())
        read.desc = j["desc"].get<std::string>();
    if (j.contains("extra") && !j["extra"].is_null())
        read.extra = j["extra"].get<std::string>();
    if (j.contains("dropid") && !j["dropid"].is_null())
        read.dropid = j["dropid"].get<int>();
    mail = read;
}

} // namespace NuroGame
