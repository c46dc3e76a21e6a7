#pragma once
#include "base/bus/Args.h"
#include "base/bus/NoticeID.h"
#include "base/registry/BaseModule.h"
#include "host/scene/Component.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace NuroGame {

// The operators' promotional pop-ups of the channel: read from the shared record "activities", their
// pictures cached in the data folder, queued on arrival in the home city while they run.
class ActivityModule : public host::Component, public BaseModule {
public:
    // The picture's bytes as downloaded (the window turns them into a sprite).
    using Picture = std::shared_ptr<const std::string>;
    using PictureCallback = std::function<void(Picture)>;

    struct ActivityData {
        std::string dropID;
        int64_t startTime = 0;
        int64_t endlTime = 0;
        std::string imgServerAddr;
        std::string imgPath;
        std::string imgNote;
        Picture image;
        bool showBeforeFirstCharge = false;
    };

    static ActivityModule *Instance();
    void Init() override;
    void OnEnable() override;
    void OnDisable() override;

    void RequireActivity();
    bool HaveActivity() const { return haveActivity; }
    int ActivityCount() const { return static_cast<int>(activityDataList.size()); }
    const std::vector<std::shared_ptr<ActivityData>> &Activities() const { return activityDataList; }

    // Queues ACTIVITY_SHOW for every activity running now that is not marked for today.
    void ActivityAddFrame();
    void ShowActivityLogic(int index);
    void OnActivityShow(NoticeID id, Args *args);
    void LoadOrDownloadTexture(const std::string &path, PictureCallback callback);

    // The not-today mark of the activity at that position: today's day number, or empty.
    static void SetNotToday(int index, bool on);
    static std::string NotTodayMark(int index);

    // Reads the record's text into activities; nullopt (with the reason) when a date or a value is unreadable.
    // The activities read before the fault are in `read`.
    bool ParseRecord(const std::string &text, std::string &error);
    // Whole seconds since 1970 of the written date and time, no zone applied: "2024-05-01 08:30:00",
    // "2024/5/1 8:30", "2024-05-01T08:30:00" or a bare date; nullopt for anything else.
    static std::optional<int64_t> ParseDateSeconds(const std::string &text);
    // A relative path that stays inside the cache folder.
    static bool IsSafeCachePath(const std::string &path);

    std::string localPath;
    std::string webPath;

private:
    void OnRecord(bool ok, const nlohmann::json &reply);

    std::vector<std::shared_ptr<ActivityData>> activityDataList;
    bool haveActivity = false;
    // Downloads in flight by path: later askers wait for the same bytes.
    std::map<std::string, std::vector<PictureCallback>> pending;
};

} // namespace NuroGame
