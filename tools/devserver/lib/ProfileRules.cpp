/*
 * Decides whether a client may write one value under one profile key. Refusal checks the key's
 * form, RuleFor finds its row in a constant table, and Fits tests the text against that row's kind
 * and size. A key without a row is refused, so a new profile key stays unwritable until it gets
 * one. The checks only judge the text and never rewrite it.
 */
#include "tools/devserver/lib/ProfileRules.h"

#include <nlohmann/json.hpp>

#include <climits>
#include <cstdint>
#include <vector>

namespace devserver {
namespace {

bool Digit(char c) {
    return c >= '0' && c <= '9';
}
bool KeyChar(char c) {
    return Digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
// True for an empty text, so callers that need at least one character test for that themselves.
template <typename F> bool AllOf(const std::string &text, F ok) {
    for (char c : text) {
        if (!ok(c)) {
            return false;
        }
    }
    return true;
}

// What may follow a rule's name in the key: nothing, one to ten digits, or any rest at all, the
// empty one included.
enum class Suffix { None, Number, Id };

enum class Kind {
    Int,       // any 32-bit integer
    Amount,    // 0 to the 32-bit top: balances, counts, levels, ids
    OrNone,    // 0 and up, or -1: the cards' days before any, a pushed scroll's spent energy
    Flag,      // 0 or 1
    Long,      // 0 to the 64-bit top: scores, times, ticks
    Bool,      // "True" or "False"
    Base64,    // the game's Base64 texts
    Text,      // plain UTF-8 text
    Digits,    // a number written as text (the channel)
    IntList,   // [3,7,12]
    EventList, // [{"key"|1,"last"|638000000000000000}]
    Owed,      // the purchase the server owes: the client may only clear it
};

struct Rule {
    const char *name;
    Suffix suffix;
    Kind kind;
    // 0 means no limit in Fits. The numeric kinds are bounded by Decimal instead, but a new text
    // or list row without a size would take a value of any length.
    size_t maxBytes = 0; // texts and lists
};

constexpr size_t kName = 1024, kSnapshot = 64 * 1024, kList = 256 * 1024;

// Only the server sets gm, highrank, toppass and maillist; maillist0 is a local copy and never uploaded.
const std::vector<Rule> &Rules() {
    // Built once on first use and never changed, which keeps the Rule pointers that RuleFor hands
    // out valid.
    static const std::vector<Rule> rules = {
        {"status", Suffix::None, Kind::Base64, kSnapshot},
        {"nickname", Suffix::None, Kind::Base64, kName},
        {"score", Suffix::None, Kind::Long},
        {"toptower", Suffix::None, Kind::Amount},
        {"heronow", Suffix::None, Kind::Amount},
        {"diamond", Suffix::None, Kind::Amount},
        {"gold", Suffix::None, Kind::Amount},
        {"pp", Suffix::None, Kind::Amount},
        {"ppmaxlevel", Suffix::None, Kind::Amount},
        {"noad", Suffix::None, Kind::Amount},
        {"dice", Suffix::None, Kind::Amount},
        {"red", Suffix::None, Kind::Amount},
        {"stone", Suffix::None, Kind::Amount},
        {"crystal", Suffix::Number, Kind::Amount},
        {"ownhero", Suffix::Number, Kind::Int},
        {"pushed", Suffix::Number, Kind::Flag},
        {"energy", Suffix::Number, Kind::OrNone},
        {"taskscore", Suffix::None, Kind::Amount},
        {"tasklevel", Suffix::None, Kind::Amount},
        {"e", Suffix::Number, Kind::Flag},
        {"eslot", Suffix::Number, Kind::Amount},
        {"estar", Suffix::Number, Kind::Amount},
        {"elv", Suffix::Number, Kind::Amount},
        {"Practice", Suffix::None, Kind::Amount},
        {"Practiceexp", Suffix::None, Kind::Amount},
        {"adnumber", Suffix::None, Kind::Amount},
        {"channel_id", Suffix::None, Kind::Digits, 10},
        {"channel_username", Suffix::None, Kind::Base64, kName},
        {"os", Suffix::None, Kind::Text, 64},
        {"client_version", Suffix::None, Kind::Text, 64},
        {"ms", Suffix::Id, Kind::Int},
        {"ms0", Suffix::Id, Kind::Int},
        {"er0", Suffix::Number, Kind::Int},
        {"er1", Suffix::Number, Kind::Int},
        {"fightshoplist", Suffix::None, Kind::IntList, kList},
        {"fightshopbought", Suffix::Number, Kind::Bool},
        {"levelstar", Suffix::None, Kind::Amount},
        {"levelstarmax", Suffix::None, Kind::Amount},
        {"timeonline", Suffix::None, Kind::EventList, kList},
        {"mainboxnew", Suffix::None, Kind::Amount},
        {"registtime", Suffix::None, Kind::Long},
        {"MCboxlv", Suffix::None, Kind::Amount},
        {"TLCD", Suffix::Number, Kind::Long},
        {"TLC", Suffix::Number, Kind::Int},
        {"firstrechargeid", Suffix::None, Kind::Text, 256},
        {"sendfirstreward", Suffix::None, Kind::Flag},
        {"lastday", Suffix::None, Kind::Long},
        {"logindays", Suffix::None, Kind::Amount},
        {"logindayscontinue", Suffix::None, Kind::Amount},
        {"vipexpire", Suffix::None, Kind::OrNone},
        {"weeklyvipexpire", Suffix::None, Kind::OrNone},
        {"vippick", Suffix::None, Kind::OrNone},
        {"weeklyvippick", Suffix::None, Kind::OrNone},
        {"checkingot", Suffix::Number, Kind::Flag},
        {"boughtcount", Suffix::Number, Kind::Amount},
        {"V0", Suffix::None, Kind::Flag},
        {"V1", Suffix::None, Kind::Flag},
        {"tutorialRecord", Suffix::Number, Kind::Bool},
        {"replenishment", Suffix::None, Kind::Owed},
        {"easteregg", Suffix::Number, Kind::Bool},
        {"mainboxtimes", Suffix::None, Kind::Amount},
        {"firstbuyreset", Suffix::None, Kind::Amount},
        {"playersingletalentlv", Suffix::Number, Kind::Amount},
        {"playertalentlv", Suffix::Number, Kind::Amount},
        {"talentexp", Suffix::Number, Kind::Amount},
    };
    return rules;
}

// The longest name that the key starts with and whose suffix fits: "ms0mail_9" is a public mail's state.
const Rule *RuleFor(const std::string &key) {
    const Rule *found = nullptr;
    size_t foundLength = 0;
    for (const Rule &rule : Rules()) {
        std::string name = rule.name;
        // Of two names that both begin the key the longer wins, whatever their order in the table.
        // For "ms0mail_9", ms fits with the rest "0mail_9", but ms0 fits with "mail_9" and is
        // kept.
        if (!key.starts_with(name) || name.size() < foundLength) {
            continue;
        }
        std::string rest = key.substr(name.size());
        // The suffix has to fit before a name counts as found: "energy3" also starts with e, but
        // "nergy3" is no number, so only energy matches. A bare "energy" matches nothing.
        if ((rule.suffix == Suffix::None && rest.empty()) ||
            (rule.suffix == Suffix::Number && !rest.empty() && rest.size() <= 10 && AllOf(rest, Digit)) ||
            rule.suffix == Suffix::Id) {
            found = &rule;
            foundLength = name.size();
        }
    }
    return found;
}

// Stricter than std::stoll, which alone would take " 12", "+12" and "12abc". Leading zeros and
// "-0" still pass.
std::optional<int64_t> Decimal(const std::string &text) {
    size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    // An empty text and a lone "-" have no digits and stop here. Twenty characters are just enough
    // for the lowest 64-bit value, a sign and 19 digits.
    if (text.size() == start || text.size() > 20 || !AllOf(text.substr(start), Digit)) {
        return std::nullopt;
    }
    try {
        return std::stoll(text);
    } catch (const std::out_of_range &) {
        return std::nullopt;
    }
}

bool InRange(const std::string &text, int64_t low, int64_t high) {
    auto number = Decimal(text);
    return number && *number >= low && *number <= high;
}

bool Base64Text(const std::string &text) {
    // For "QUI=" the last other character is at 2, so padding is 4 - 3 = 1. With no other
    // character the search gives npos, npos + 1 wraps to 0 and padding is the whole length: "===="
    // fails with 4, the empty text passes with 0.
    size_t padding = text.size() - std::min(text.size(), text.find_last_not_of('=') + 1);
    auto ok = [](char c) { return KeyChar(c) || c == '+' || c == '/'; };
    return text.size() % 4 == 0 && padding <= 2 && AllOf(text.substr(0, text.size() - padding), ok);
}

// Well-formed UTF-8 without control characters.
bool PlainText(const std::string &text) {
    for (size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits give the sequence length: 0xE2 >> 4 is 14, so 3 bytes. 0 marks
        // a byte that cannot start a character, such as a stray continuation byte.
        size_t length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // A sequence cut off by the end must stop here, because the loop below reads up to text[i
        // + length - 1].
        if (length == 0 || i + length > text.size() || (length == 1 && (c < 0x20 || c == 0x7f))) {
            return false;
        }
        for (size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

bool Int32(const nlohmann::json &value) {
    return value.is_number_integer() && value.get<int64_t>() >= INT32_MIN && value.get<int64_t>() <= INT32_MAX;
}

// The game writes its lists as JSON with every ":" as "|".
std::optional<nlohmann::json> ListOf(std::string text) {
    for (char &c : text) {
        if (c == '|') {
            c = ':';
        }
    }
    // An empty value counts as an empty list; the parser would reject it.
    if (text.empty()) {
        return nlohmann::json::array();
    }
    // With exceptions off, bad JSON comes back as a discarded value, which is no array and so ends
    // as nullopt.
    nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    if (!list.is_array()) {
        return std::nullopt;
    }
    return list;
}

bool IntList(const std::string &text) {
    auto list = ListOf(text);
    return list && std::all_of(list->begin(), list->end(), Int32);
}

bool EventList(const std::string &text) {
    auto list = ListOf(text);
    return list && std::all_of(list->begin(), list->end(), [](const nlohmann::json &event) {
               // Size 2 with both names present rules out extra members. contains has to come
               // before event["key"], since reading a missing key of a const object is undefined.
               return event.is_object() && event.size() == 2 && event.contains("key") && Int32(event["key"]) &&
                      event.contains("last") && event["last"].is_number_integer();
           });
}

bool Fits(const Rule &rule, const std::string &value) {
    // Comes before the kinds so that an oversized list is turned away without being parsed.
    if (rule.maxBytes > 0 && value.size() > rule.maxBytes) {
        return false;
    }
    switch (rule.kind) {
    case Kind::Int:
        return InRange(value, INT32_MIN, INT32_MAX);
    case Kind::Amount:
        return InRange(value, 0, INT32_MAX);
    case Kind::OrNone:
        return InRange(value, -1, INT32_MAX);
    case Kind::Flag:
        return value == "0" || value == "1";
    case Kind::Long:
        return InRange(value, 0, INT64_MAX);
    case Kind::Bool:
        return value == "True" || value == "False" || value == "true" || value == "false";
    case Kind::Base64:
        return Base64Text(value);
    case Kind::Text:
        return PlainText(value);
    case Kind::Digits:
        return !value.empty() && AllOf(value, Digit);
    case Kind::IntList:
        return IntList(value);
    case Kind::EventList:
        return EventList(value);
    case Kind::Owed:
        return value == "0";
    }
    // The switch has no default: a kind added without a case ends here and is refused.
    return false;
}

} // namespace

bool ProfileRules::IsKeyName(const std::string &key) {
    return !key.empty() && key.size() <= 64 && AllOf(key, KeyChar);
}

std::optional<std::string> ProfileRules::Refusal(const std::string &key, const std::string &value) {
    // The name test goes first because RuleFor lets an Id suffix hold anything; the 64-character
    // limit and the character set are all that bound such a key.
    const Rule *rule = IsKeyName(key) ? RuleFor(key) : nullptr;
    if (!rule) {
        // A malformed key is reported as "?", so its raw bytes never reach the message.
        return "profile key not writable: " + (IsKeyName(key) ? key : std::string("?"));
    }
    if (!Fits(*rule, value)) {
        return "profile value refused for " + key;
    }
    return std::nullopt;
}

} // namespace devserver
