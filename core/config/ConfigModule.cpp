/*
 * Turns the server's configuration reply into the fields that the header's getters hand out. A
 * reply text is parsed first and passed to the JSON overload of SetData, which checks the envelope
 * and lets Read copy the members one by one. The small readers in the unnamed namespace decide
 * what a missing or wrongly typed member means, and report a bad one by throwing BadMember, which
 * SetData catches. Read writes straight into the live fields, so the order of its lines decides
 * what has already changed when a later member fails.
 */
#include "core/config/ConfigModule.h"

#include "base/registry/DebugTool.h"
#include "base/registry/RootModule.h"
#include "host/scene/World.h"
#include "online/startup/ServerLogModule.h"

#include <limits>
#include <optional>
#include <stdexcept>

namespace NuroGame {

namespace {

constexpr const char *BuildVersion = "1.9.5";

// One reply member that could not be read; SetData turns it into the log line and the false answer.
struct BadMember : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Gives null only for an absent key. A key present with JSON null yields a pointer to that null
// value, so the readers below treat the two cases differently.
const nlohmann::json *Member(const nlohmann::json &data, const char *key) {
    auto it = data.find(key);
    return it == data.end() ? nullptr : &*it;
}

// "The text of the value": a string as it stands, anything else as its JSON text.
std::string TextOf(const nlohmann::json &value) {
    // Strings are taken out before dump, which would add quotes: the string 1.2 stays 1.2, and the
    // number 7 becomes the text "7".
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_null())
        return "";
    return value.dump();
}

// Only absence is an error here: a member that is present but null passes and reads as an empty
// text.
std::string RequiredText(const nlohmann::json &data, const char *key) {
    const nlohmann::json *value = Member(data, key);
    if (!value)
        throw BadMember(std::string("missing \"") + key + "\"");
    return TextOf(*value);
}

// The fallback covers an absent member only; an explicit null, a 0 or a "true" in quotes is the
// wrong kind and fails the whole record.
bool OptionalBool(const nlohmann::json &data, const char *key, bool fallback) {
    const nlohmann::json *value = Member(data, key);
    if (!value)
        return fallback;
    if (!value->is_boolean())
        throw BadMember(std::string("\"") + key + "\" is no boolean: " + value->dump());
    return value->get<bool>();
}

// A whole number that fits 32 bits; a float, a text or a boolean is the wrong kind.
std::optional<int> OptionalInt(const nlohmann::json &data, const char *key) {
    const nlohmann::json *value = Member(data, key);
    if (!value)
        return std::nullopt;
    bool fits = false;
    // The unsigned test has to come first, because is_number_integer also accepts unsigned values.
    // Read as int64_t, 18446744073709551615 would turn into -1 and pass the range check. With this
    // order 2147483648 is refused as out of range, while -5 takes the second branch and fits.
    if (value->is_number_unsigned())
        fits = value->get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max());
    else if (value->is_number_integer())
        fits = value->get<int64_t>() >= std::numeric_limits<int>::min() &&
               value->get<int64_t>() <= std::numeric_limits<int>::max();
    else
        throw BadMember(std::string("\"") + key + "\" is no whole number: " + value->dump());
    if (!fits)
        throw BadMember(std::string("\"") + key + "\" is out of range: " + value->dump());
    return static_cast<int>(value->get<int64_t>());
}

// The suffix is glued onto template paths, so a text from outside must not be able to climb out of the
// template folder or name another resource: letters, digits and "_" only.
bool IsSafeSuffix(const std::string &suffix) {
    // Bytes of non-ASCII letters fall outside the three ranges and are refused too. "_winter1"
    // passes, "../x" stops at its first dot, and an empty suffix passes because there is nothing
    // to test.
    for (unsigned char c : suffix)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}

} // namespace

ConfigModule *ConfigModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<ConfigModule>() : nullptr;
}

// HasModule is asked before GetModule, and the world before the root, so each missing piece ends
// in the default of 8 hours.
int ConfigModule::CurrentTimeZoneOffset() {
    if (!host::World::Current())
        return DefaultTimeZoneOffset;
    RootModule *root = RootModule::Instance();
    return root && root->HasModule<ConfigModule>() ? root->GetModule<ConfigModule>()->TimeZoneOffset
                                                   : DefaultTimeZoneOffset;
}

std::string ConfigModule::AppVersion() {
    return BuildVersion;
}

bool ConfigModule::SetData(const std::string &replyText) {
    // The false argument switches off the parser's exceptions; a broken text then comes back as a
    // discarded value, which is tested next.
    nlohmann::json reply = nlohmann::json::parse(replyText, nullptr, false);
    if (reply.is_discarded()) {
        DebugTool::LogError("ConfigModule: the configuration reply is not JSON (" + std::to_string(replyText.size()) +
                            " bytes); the record is left as it was");
        return false;
    }
    return SetData(reply);
}

bool ConfigModule::SetData(const nlohmann::json &reply) {
    try {
        if (!reply.is_object())
            throw BadMember("the reply is no JSON object");
        const nlohmann::json *data = Member(reply, "data");
        if (!data)
            throw BadMember("missing \"data\"");
        if (!data->is_object())
            throw BadMember("\"data\" is no JSON object");
        Read(*data);
    } catch (const BadMember &e) {
        // Read may have filled only part of the new record, so it is dropped whole. The OneKey of
        // an earlier successful reply is gone as well, since Read has replaced it or the envelope
        // check failed before that.
        oneKey_.reset();
        DebugTool::LogError(std::string("ConfigModule: configuration record not read: ") + e.what());
        return false;
    }
    // Reached only when Read ran to its end; nothing here sets the flag back to false.
    inited_ = true;
    return true;
}

void ConfigModule::Read(const nlohmann::json &data) {
    // A new object is made for each reply instead of refilling the old one, so whoever still holds
    // the earlier shared pointer keeps the earlier values.
    oneKey_ = std::make_shared<OneKeyStruct>();
    oneKey_->QQGroupUin = RequiredText(data, "uin");
    oneKey_->QQGroupiOSKey = RequiredText(data, "ioskey");
    oneKey_->QQGroupAndroidKey = RequiredText(data, "androidkey");
    oneKey_->Show = OptionalBool(data, "showaddgroup", false);

    // The switch arrives as a number: 1 turns it on, while 0, a negative number or no member at
    // all turns it off. A JSON boolean is the wrong kind and throws.
    if (auto invite = OptionalInt(data, "needinvitecode"))
        needInviteCode_ = *invite > 0;
    else
        needInviteCode_ = false;
    if (auto zone = OptionalInt(data, "timezoneoffset"))
        TimeZoneOffset = *zone;
    // The rate is not stored in this module; without a ServerLogModule the value is read, checked
    // and dropped.
    if (auto rate = OptionalInt(data, "recordrate"))
        if (ServerLogModule *serverLog = ServerLogModule::Instance())
            serverLog->UpdateRate = *rate;

    minVersion_ = RequiredText(data, "minversion");
    const nlohmann::json *now = Member(data, "nowversion");
    // Only an absent member falls back to the build's version; a null one gives an empty text.
    nowVersion_ = now ? TextOf(*now) : AppVersion();

    // Cleared first, so that a reply with no suffix or a refused one does not keep the suffix of
    // the previous reply. A refused suffix is logged, but the rest of the record is still read.
    mainCityTemplateSuffix_.clear();
    if (const nlohmann::json *suffix = Member(data, MainCitySuffixKey)) {
        std::string text = TextOf(*suffix);
        if (IsSafeSuffix(text))
            mainCityTemplateSuffix_ = text;
        else
            DebugTool::LogError("ConfigModule: ignored the home-map suffix " + suffix->dump() +
                                ": only letters, digits and \"_\" may follow a template path");
    }

    // These four go back to off or 0 when the reply leaves them out, unlike TimeZoneOffset, which
    // keeps its value.
    unknownChucked_ = OptionalBool(data, "unknown_chucked", false);
    unknownContinue_ = OptionalBool(data, "unknown_continue", false);
    unknownResend_ = OptionalInt(data, "unknown_resend").value_or(0);
    firstBuyReset_ = OptionalInt(data, "FirstBuyReset").value_or(0);
}

} // namespace NuroGame
