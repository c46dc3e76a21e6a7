/*
 * Translates between DataKey members and their stored names through one table, where a member's
 * number is its index. DataKeyName indexes the table directly, while DataKeyFromName searches it,
 * so both directions agree as long as the table follows the enum's order.
 */
#include "core/profile/DataKey.h"

namespace NuroGame {
namespace {

// Too many names fail to compile, but too few would leave empty entries at the end.
constexpr std::array<std::string_view, DataKeyCount> kNames = {
    "gm",
    "status",
    "nickname",
    "highrank",
    "score",
    "toptower",
    "toppass",
    "heronow",
    "diamond",
    "gold",
    "pp",
    "ppmaxlevel",
    "noad",
    "dice",
    "red",
    "stone",
    "crystal",
    "ownhero",
    "pushed",
    "energy",
    "taskscore",
    "tasklevel",
    "e",
    "eslot",
    "estar",
    "elv",
    "Practice",
    "Practiceexp",
    "adnumber",
    "channel_id",
    "channel_username",
    "os",
    "client_version",
    "maillist",
    "maillist0",
    "ms",
    "ms0",
    "er0",
    "er1",
    "fightshoplist",
    "fightshopbought",
    "levelstar",
    "levelstarmax",
    "timeonline",
    "mainboxnew",
    "registtime",
    "MCboxlv",
    "TLCD",
    "TLC",
    "firstrechargeid",
    "sendfirstreward",
    "lastday",
    "logindays",
    "logindayscontinue",
    "vipexpire",
    "weeklyvipexpire",
    "vippick",
    "weeklyvippick",
    "checkingot",
    "boughtcount",
    "V0",
    "V1",
    "tutorialRecord",
    "replenishment",
    "easteregg",
    "mainboxtimes",
    "firstbuyreset",
    "playersingletalentlv",
    "playertalentlv",
    "talentexp",
};

} // namespace

// A negative value turns into a huge index, so it gets the empty name too.
std::string_view DataKeyName(DataKey key) {
    auto index = static_cast<size_t>(key);
    return index < kNames.size() ? kNames[index] : std::string_view();
}

// DataKeyFromName("crystal") stops at index 16; "Crystal" runs through the table and finds
// nothing.
std::optional<DataKey> DataKeyFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name)
            return static_cast<DataKey>(i);
    }
    return std::nullopt;
}

} // namespace NuroGame
