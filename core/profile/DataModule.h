#pragma once
#include "base/registry/BaseModule.h"
#include "core/cost/CostReason.h"
#include "core/profile/DataKey.h"
#include "core/profile/MailStruct.h"
#include "core/profile/REvent.h"
#include "core/time/TimeEvent.h"
#include "host/loop/Routine.h"
#include "host/scene/Component.h"

#include <nlohmann/json.hpp>
#include <tsl/ordered_map.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace NuroGame {

// A stored text that does not read as the type asked for: the caller gets this, not the default.
class DataParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The player's profile, mirrored from the game server: text values under DataKey names (with an optional
// suffix), downloaded at login and uploaded key by key once a second when changed. Typed operations are the
// way in for game code; the generic ones below them are the store's own machinery.
class DataModule : public host::Component, public BaseModule {
public:
    static DataModule *Instance();

    void Init() override;
    void OnEnable() override;
    void OnDisable() override;
    // Changes of the last second go out before the app is put away or closed.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // ---- keys and texts
    // name + index when index >= 0 ("crystal2", "ownhero6005"); the bare name otherwise.
    static std::string ComposeKey(DataKey key, int index = -1);
    // name + id when the id is not empty.
    static std::string ComposeKey(DataKey key, const std::string &id);

    template <class T> static T ConvertFromString(const std::string &key, const std::string &text);
    template <class T> static std::string ToText(const T &value);

    template <class T> T GetSingleValue(DataKey key, T fallback, int index = -1) const {
        return ReadAs<T>(ComposeKey(key, index), fallback);
    }
    template <class T> void SetSingleValue(DataKey key, const T &value, int index = -1) {
        SetValueStr(ComposeKey(key, index), ToText(value));
    }
    template <class T> void InitKey(DataKey key, const T &value, int index = -1) { SetSingleValue(key, value, index); }
    template <class T> T GetStrSingleValue(DataKey key, const std::string &id, T fallback) const {
        return ReadAs<T>(ComposeKey(key, id), fallback);
    }
    template <class T> void SetStrSingleValue(DataKey key, const T &value, const std::string &id) {
        SetValueStr(ComposeKey(key, id), ToText(value));
    }
    // The list under the bare key; empty when absent or empty. A text that is no JSON array of T throws
    // DataParseError.
    template <class T> std::vector<T> GetListData(DataKey key) const;
    template <class T> void SetListValue(DataKey key, const std::vector<T> &list);

    bool IsInited(DataKey key, int index = -1) const;
    bool IsInited(const std::string &storedKey) const { return valuestring.count(storedKey) != 0; }
    // The raw text, or nullptr when absent.
    const std::string *Find(const std::string &storedKey) const;
    const tsl::ordered_map<std::string, std::string> &Values() const { return valuestring; }

    // The marking write: an unchanged text marks nothing.
    void SetValueStr(const std::string &key, const std::string &value);
    // A value from the server outside the login load: stored, not uploaded.
    void SetData(const std::string &key, const std::string &value);
    // The login load: every member stored unmarked; keys the object lacks keep their texts.
    void SetAllData(const nlohmann::json &values);
    // Developer overwrite with a JSON object of texts, then a full upload of every key but the server's own.
    // Anything else, or a key of the server's, throws DataParseError and changes nothing.
    void GMSetData(const std::string &jsonText);
    // Puts back, marked for upload, every value of the logged-in account that the local store's journal
    // still holds: each marking write is journalled in the store (in the caller's batch, if any) and its
    // row goes when the server acknowledges that value. Answers how many keys came back.
    int RestoreUnsent();
    // Keys only the server writes (the developer flag, the mail lists) or writes once (the registration
    // time, set by the time a player is in the game): a client's upload of them is refused.
    static bool IsServerKept(const std::string &key);
    // One upload pass over the marked keys.
    void UpdateNormalData();
    // Every key, one per 0.2 s of game time.
    host::Routine UpdateAllData();
    host::Routine InvokeCall(float delay, float during, std::function<void()> action);

    // The profile part of the login step, in its order: the load, the channel id, the first-purchase reset,
    // the channel user name (Base64 of the platform name), the OS, the app version when it changed, and the
    // seeds of absent keys. Answers whether the player is known (registtime present).
    bool LoginLoad(const nlohmann::json &values, const std::string &channelId, const std::string &platformName,
                   const std::string &appVersion);

    // ---- currencies (notices after every write)
    int Diamond() const;
    void ChangeDiamond(int delta, CostReason reason);
    int Gold() const;
    void ChangeGold(int delta, CostReason reason);
    int GetCrystal(int index) const;
    void SetCrystal(int index, int value);
    int Red() const;
    void SetRed(int value);
    int PP() const;
    void SetPP(int value);
    int PPMaxLevel() const;
    void SetPPMaxLevel(int value);
    int Dice() const;
    void SetDice(int value);
    int Stone() const;
    void SetStone(int value);
    int Noad() const;
    void SetNoad(int value);
    int AdNumber() const;
    void SetAdNumber(int value);
    int Practice() const;
    void SetPractice(int value);
    int PracticeExp() const;
    void SetPracticeExp(int value);
    int MainBox() const;
    void SetMainBox(int value);
    // Diamond change reasons waiting for the next diamond upload, "Sb-100", "Dr50" ...
    const std::vector<std::string> &PendingDiamondReasons() const { return diamond_reasonlist; }

    // ---- heroes and talents
    int CurrentHero() const;
    void SetCurrentHero(int heroId);
    // The starting hero is always owned (1), whatever is stored.
    int GetHeroState(int heroId) const;
    void SetHeroState(int heroId, int state);
    int GetPlayerTalentLv(int heroId) const;
    void SetPlayerTalentLv(int heroId, int value);
    int GetPlayerTalentExp(int heroId) const;
    void SetPlayerTalentExp(int heroId, int value);
    int GetPlayerSingleTalentLv(int talentId) const;
    void SetPlayerSingleTalentLv(int talentId, int value);

    // ---- equipment
    bool GetEquipHave(int equipId) const;
    void SetEquipHave(int equipId, bool have);
    int GetEquipSlot(int slot) const;
    void SetEquipSlot(int slot, int equipId);
    int GetEquipStar(int equipId) const;
    void SetEquipStar(int equipId, int star);
    int GetEquipLv(int equipId) const;
    void SetEquipLv(int equipId, int lv);
    int GetEquipRand0(int equipId) const;
    void SetEquipRand0(int equipId, int rand);
    int GetEquipRand1(int equipId) const;
    void SetEquipRand1(int equipId, int rand);

    // ---- scrolls
    int GetScrollEnergy(int scrollId) const;
    void SetScrollEnergy(int scrollId, int energy);
    void Set(int scrollId, int energy) { SetScrollEnergy(scrollId, energy); }
    bool GetScrollPushed(int scrollId) const;
    void SetScrollPushed(int scrollId, bool pushed);

    // ---- runs, records, the main chest
    int TaskLevel() const;
    void SetTaskLevel(int value);
    int TaskScore() const;
    void SetTaskScore(int value);
    int LevelStar() const;
    void SetLevelStar(int value);
    int LevelStarMax() const;
    void SetLevelStarMax(int value);
    int TopTower() const;
    void SetTopTower(int value);
    int HighRank() const; // written by the server only
    int64_t HistoryHS() const;
    void SetHistoryHS(int64_t value);
    int MainCityBoxLv() const;
    void SetMainCityBoxLv(int value);
    int MainBoxTimes() const;
    void SetMainBoxTimes(int value);

    // ---- days, cards, check-in, daily counters
    int64_t LastDay() const;
    void SetLastDay(int64_t value);
    int LoginDays() const;
    void SetLoginDays(int value);
    int LoginDaysContinue() const;
    void SetLoginDaysContinue(int value);
    int64_t RegistTime() const;
    void SetRegistTime(int64_t value);
    int VipExpire() const;
    void SetVipExpire(int value);
    int WeeklyVipExpire() const;
    void SetWeeklyVipExpire(int value);
    int VipPick() const;
    void SetVipPick(int value);
    int WeeklyVipPick() const;
    void SetWeeklyVipPick(int value);
    bool GetCheckin(int index) const;
    void SetCheckin(int index, bool value);
    // Ticks of the local date of the counter's last use; absent: today's local midnight on the device clock.
    int64_t GetTimeLeftCountData(int key) const;
    void SetTimeLeftCountData(int key, int64_t ticks);
    // Uses left on that date; absent: the counter's MaxCount (0 and a logged miss without a row).
    int GetTimeLeftCount(int key) const;
    void SetTimeLeftCount(int key, int value);

    // ---- one-off flags
    bool GM() const;
    bool V0() const;
    void SetV0(bool value);
    bool V1() const;
    void SetV1(bool value);
    bool GetTutorialRecord(int index) const;
    void SetTutorialRecord(int index, bool result);
    bool GetEasteregg(int index) const;
    void Seteasteregg(int index);

    // ---- lists
    std::vector<int> FightShopList() const;
    void SetFightShopList(const std::vector<int> &list);
    bool GetFightShopBought(int index) const;
    void SetFightShopBought(int index, bool bought);
    std::vector<TimeEvent> TimeEventList() const;
    void SetTimeEventList(const std::vector<TimeEvent> &list);

    // ---- mail
    // The stored mails that pass their time check, in stored order; a mail whose id is not a safe key part is
    // left out. A list that does not parse gives an empty list and an error line.
    std::vector<MailStruct> GetMailList(bool isPublic) const;
    // An empty id reads the bare key; an unsafe id reads 0 and writes nothing.
    int GetMailState(bool isPublic, const std::string &mailId) const;
    void SetMailState(bool isPublic, const std::string &mailId, int value);

    // ---- purchases
    int GetBoughtCount(int storeIndex) const;
    void BoughtCountAdd(int storeIndex);
    bool HaveBought(int storeIndex) const;
    bool SendFirstReward() const;
    void SetSendFirstReward(bool value);
    int Replenishment() const;
    void SetReplenishment(int value);
    int FirstBuyReset() const;
    void SetFirstBuyReset(int value);
    std::string FirstRechargeID() const;
    void CheckReset();
    void ResetFirstRecharge();

    // ---- account texts
    std::string ChannelID() const;
    void SetChannelID(const std::string &value);
    std::string ChannelUserName() const;
    void SetChannelUserName(const std::string &value);
    std::string OS() const;
    void SetOS(const std::string &value);
    std::string ClientVersion() const;
    void SetClientVersion(const std::string &value);
    std::string NickName() const;
    void SetNickName(const std::string &value);
    std::string Status() const;
    void SetStatus(const std::string &value);

    void PushEvent(REvent) {}
    void PushEvent(REvent, int) {}
    void PushEvent(REvent, int, int) {}

    // ---- upload state, for tests and the developer panel
    bool Dirty() const { return dirty; }
    bool IsMarked(const std::string &storedKey) const;
    bool IsUploading(const std::string &storedKey) const { return inflight.count(storedKey) != 0; }

private:
    struct Upload {
        std::string value;
        std::string reasons; // the diamond reasons that rode on it, given back when it fails
        double sentAt = 0;
        uint64_t serial = 0;
    };

    template <class T> T ReadAs(const std::string &storedKey, T fallback) const {
        auto it = valuestring.find(storedKey);
        if (it == valuestring.end())
            return fallback;
        return ConvertFromString<T>(storedKey, it->second);
    }
    std::string ReadText(const std::string &storedKey) const;
    int ReadInt(DataKey key, int fallback, int index = -1) const { return GetSingleValue<int>(key, fallback, index); }
    void Mark(const std::string &key);
    // The store's journal of unacknowledged values (see RestoreUnsent).
    void Journal(const std::string &key, const std::string &value);
    void JournalReasons();
    void Acknowledge(const std::string &key, const std::string &value);
    static std::string ReplyText(const nlohmann::json &reply);
    void OnUploadAnswer(const std::string &key, uint64_t serial, bool ok, const nlohmann::json &reply);
    static bool IsPersonal(const std::string &key);
    static std::string ListText(const std::string &json);
    std::string DecodeText(DataKey key, const char *label) const;

    bool dirty = false;
    tsl::ordered_map<std::string, bool> mask;
    tsl::ordered_map<std::string, std::string> valuestring;
    std::vector<std::string> diamond_reasonlist;
    uint64_t pushRoutine = 0;
    // One upload a key at a time, until the server answers it or the link has given up on it after its last
    // resend: a newer value waits for that, so an older one can never land after it.
    tsl::ordered_map<std::string, Upload> inflight;
    // The diamond upload the link gave up on, sent again as it was before anything newer.
    std::optional<Upload> unconfirmed;
    uint64_t nextSerial = 1;
};

// ---- conversions

std::string DataParseText(const std::string &key, const std::string &text, const char *type);
int32_t ParseInt32(const std::string &key, const std::string &text);
int64_t ParseInt64(const std::string &key, const std::string &text);
bool ParseBool(const std::string &key, const std::string &text);
float ParseFloat(const std::string &key, const std::string &text);

template <class T> T DataModule::ConvertFromString(const std::string &key, const std::string &text) {
    if constexpr (std::is_same_v<T, bool>)
        return ParseBool(key, text);
    else if constexpr (std::is_same_v<T, int32_t>)
        return ParseInt32(key, text);
    else if constexpr (std::is_same_v<T, int64_t>)
        return ParseInt64(key, text);
    else if constexpr (std::is_same_v<T, float>)
        return ParseFloat(key, text);
    else {
        static_assert(std::is_same_v<T, std::string>, "profile values are bool, int, int64_t, float or text");
        return text;
    }
}

template <class T> std::string DataModule::ToText(const T &value) {
    if constexpr (std::is_same_v<T, bool>)
        return value ? "True" : "False";
    else if constexpr (std::is_integral_v<T>)
        return std::to_string(value);
    else if constexpr (std::is_convertible_v<T, std::string>)
        return std::string(value);
    else
        static_assert(std::is_same_v<T, bool>, "profile values are bool, integers or text");
}

template <class T> std::vector<T> DataModule::GetListData(DataKey key) const {
    std::string storedKey = ComposeKey(key);
    std::string text = ListText(ReadText(storedKey));
    std::vector<T> out;
    if (text.empty())
        return out;
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_array())
        throw DataParseError(DataParseText(storedKey, text, "list"));
    for (const auto &entry : parsed) {
        if constexpr (std::is_same_v<T, int>) {
            out.push_back(ParseInt32(storedKey, entry.dump()));
        } else {
            try {
                out.push_back(entry.template get<T>());
            } catch (const nlohmann::json::exception &) {
                throw DataParseError(DataParseText(storedKey, text, "list"));
            }
        }
    }
    return out;
}

template <class T> void DataModule::SetListValue(DataKey key, const std::vector<T> &list) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const T &element : list)
        array.push_back(element);
    std::string text = array.dump();
    // The upload joins key, value and reason with ":", so a stored value never carries one.
    for (char &c : text) {
        if (c == ':')
            c = '|';
    }
    SetValueStr(ComposeKey(key), text);
}

} // namespace NuroGame
