#pragma once
#include <array>
#include <optional>
#include <string_view>

namespace NuroGame {

// The profile's key vocabulary: the member names are the stored key names on the server, so they keep their
// spelling and case exactly, and the numbering is the declaration order.
enum class DataKey {
    gm,                   // 0
    status,               // 1
    nickname,             // 2
    highrank,             // 3
    score,                // 4
    toptower,             // 5
    toppass,              // 6
    heronow,              // 7
    diamond,              // 8
    gold,                 // 9
    pp,                   // 10
    ppmaxlevel,           // 11
    noad,                 // 12
    dice,                 // 13
    red,                  // 14
    stone,                // 15
    crystal,              // 16
    ownhero,              // 17
    pushed,               // 18
    energy,               // 19
    taskscore,            // 20
    tasklevel,            // 21
    e,                    // 22
    eslot,                // 23
    estar,                // 24
    elv,                  // 25
    Practice,             // 26
    Practiceexp,          // 27
    adnumber,             // 28
    channel_id,           // 29
    channel_username,     // 30
    os,                   // 31
    client_version,       // 32
    maillist,             // 33
    maillist0,            // 34
    ms,                   // 35
    ms0,                  // 36
    er0,                  // 37
    er1,                  // 38
    fightshoplist,        // 39
    fightshopbought,      // 40
    levelstar,            // 41
    levelstarmax,         // 42
    timeonline,           // 43
    mainboxnew,           // 44
    registtime,           // 45
    MCboxlv,              // 46
    TLCD,                 // 47
    TLC,                  // 48
    firstrechargeid,      // 49
    sendfirstreward,      // 50
    lastday,              // 51
    logindays,            // 52
    logindayscontinue,    // 53
    vipexpire,            // 54
    weeklyvipexpire,      // 55
    vippick,              // 56
    weeklyvippick,        // 57
    checkingot,           // 58
    boughtcount,          // 59
    V0,                   // 60
    V1,                   // 61
    tutorialRecord,       // 62
    replenishment,        // 63
    easteregg,            // 64
    mainboxtimes,         // 65
    firstbuyreset,        // 66
    playersingletalentlv, // 67
    playertalentlv,       // 68
    talentexp,            // 69
};

inline constexpr int DataKeyCount = 70;

// "crystal", "Practice", "TLCD" ...: the name the server stores the key under.
std::string_view DataKeyName(DataKey key);
// The member of that exact name (case kept); nullopt for any other text.
std::optional<DataKey> DataKeyFromName(std::string_view name);

} // namespace NuroGame
