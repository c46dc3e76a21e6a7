/*
 * Fetches the activity record from the server, turns it into a list of activities and offers the
 * ones running now as pop-ups. RequireActivity leads to OnRecord and ParseRecord, which fills the
 * list and starts loading the pictures from the cache folder or the web. ActivityAddFrame queues
 * notices that carry only a list position; when one is shown, OnActivityShow looks that position
 * up and opens the window with whatever picture has arrived. Init must run before a record is
 * read, since the cache paths are built on localPath.
 */
#include "online/live/ActivityModule.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "base/registry/RootModule.h"
#include "core/profile/DataModule.h"
#include "core/storage/StorageModule.h"
#include "core/time/DayModule.h"
#include "core/time/TimeModule.h"
#include "core/tools/Tools.h"
#include "core/tools/ToolsInGame.h"
#include "host/log/Log.h"
#include "host/loop/Application.h"
#include "host/net/Http.h"
#include "kit/popup/PopNoticeModule.h"
#include "online/server/ServerModule.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace NuroGame {
namespace {

// Days from 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Years are counted from March, which puts the leap day last, and 719468 shifts the result so
    // that 1970-01-01 is 0. For 2024-05-01 era is 5, yoe 24, doy 61 and doe 8827, giving 730485 +
    // 8827 - 719468 = 19844.
    y -= m <= 2;
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

bool LeapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// The value of key up to its closing ","; nullopt when the key is there but the value is not closed.
std::optional<std::string> ClosedValue(const std::string &piece, const std::string &key) {
    // A missing key gives an empty string, not a failure. With the key "dropid:" the piece
    // "dropid:12,x" gives "12"; the first comma ends the value, so a note cannot contain one.
    size_t at = piece.find(key);
    if (at == std::string::npos)
        return std::string();
    size_t begin = at + key.size();
    size_t end = piece.find(',', begin);
    if (end == std::string::npos)
        return std::nullopt;
    return piece.substr(begin, end - begin);
}

} // namespace

ActivityModule *ActivityModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<ActivityModule>() : nullptr;
}

void ActivityModule::Init() {
    localPath = host::Application::DataPath() + "/";
    activityDataList.clear();
}

void ActivityModule::OnEnable() {
    NoticeUI::RegisterNotice(NoticeID::ACTIVITY_SHOW, NoticeCall::Of<&ActivityModule::OnActivityShow>(this));
}

void ActivityModule::OnDisable() {
    NoticeUI::UnRegisterNotice(NoticeID::ACTIVITY_SHOW, NoticeCall::Of<&ActivityModule::OnActivityShow>(this));
}

void ActivityModule::RequireActivity() {
    // Cleared before the request, so it stays false until a reply has been parsed in full. The
    // list itself is kept until ParseRecord clears it.
    haveActivity = false;
    ServerModule *server = ServerModule::Instance();
    if (!server)
        return;
    host::Ref<ActivityModule> self(this);
    server->GetActivity([self](bool ok, const nlohmann::json &reply) {
        if (self)
            self->OnRecord(ok, reply);
    });
}

void ActivityModule::OnRecord(bool ok, const nlohmann::json &reply) {
    if (!ok || !reply.is_object())
        return;
    auto it = reply.find("value");
    std::string text = it != reply.end() && it->is_string() ? it->get<std::string>() : std::string();
    if (text.empty()) {
        host::Log::Info("活动数据为空");
        return;
    }
    std::string error;
    if (!ParseRecord(text, error)) {
        DebugTool::LogError("ActivityModule: " + error);
        return;
    }
    haveActivity = true;
}

bool ActivityModule::ParseRecord(const std::string &text, std::string &error) {
    activityDataList.clear();
    std::vector<std::string> pieces;
    size_t at = 0;
    // Text without a separator is one piece. A separator at the very end yields an empty last
    // piece, whose missing dates make the parse fail.
    while (true) {
        size_t sep = text.find("||", at);
        pieces.push_back(text.substr(at, sep == std::string::npos ? std::string::npos : sep - at));
        if (sep == std::string::npos)
            break;
        at = sep + 2;
    }
    host::Ref<ActivityModule> self(this);
    for (const std::string &piece : pieces) {
        auto value = [&](const char *key, std::string &out) {
            auto v = ClosedValue(piece, key);
            if (!v) {
                error = std::string("the value of ") + key + " has no closing ','";
                return false;
            }
            out = *v;
            return true;
        };
        auto data = std::make_shared<ActivityData>();
        std::string start, end, charge;
        // webPath is set from this piece before its picture is asked for below, since the download
        // address is built from it. The dates are the only values that must be present: a missing
        // one arrives as an empty string and fails in ParseDateSeconds.
        if (!value("activity_img_server:", webPath) || !value("dropid:", data->dropID) ||
            !value("activity_startdate:", start) || !value("activity_enddate:", end) ||
            !value("activity_img_path:", data->imgPath) || !value("activity_richtxt_note:", data->imgNote) ||
            !value("show_before_first_charge:", charge))
            return false;
        auto startTime = ParseDateSeconds(start);
        auto endTime = ParseDateSeconds(end);
        if (!startTime || !endTime) {
            error = "unreadable date \"" + (startTime ? end : start) + "\"";
            return false;
        }
        data->startTime = *startTime;
        data->endlTime = *endTime;
        data->imgServerAddr = webPath;
        data->showBeforeFirstCharge = charge == "1";
        // A download may end after a newer record has cleared the list; the weak pointer then lets
        // the late callback do nothing. For a cached file the callback runs at once, while data
        // still holds the entry.
        std::weak_ptr<ActivityData> weak = data;
        LoadOrDownloadTexture(data->imgPath, [weak](Picture picture) {
            if (auto target = weak.lock())
                target->image = std::move(picture);
        });
        activityDataList.push_back(std::move(data));
    }
    return true;
}

std::optional<int64_t> ActivityModule::ParseDateSeconds(const std::string &text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char sep1 = 0, sep2 = 0, t = 0;
    int used = 0;
    std::string trimmed = text;
    while (!trimmed.empty() && trimmed.back() == ' ')
        trimmed.pop_back();
    while (!trimmed.empty() && trimmed.front() == ' ')
        trimmed.erase(trimmed.begin());
    const char *c = trimmed.c_str();
    // %n adds nothing to the count sscanf returns, so five means that the date and both separators
    // were read. The separators must match, so "2024-5/1" is refused. For "2024/5/1 8:30" used is
    // 8, the time takes 4 characters after the blank, and pos ends at 13, the length of the text.
    if (std::sscanf(c, "%4d%c%2d%c%2d%n", &y, &sep1, &mo, &sep2, &d, &used) != 5 || sep1 != sep2 ||
        (sep1 != '-' && sep1 != '/'))
        return std::nullopt;
    size_t pos = static_cast<size_t>(used);
    if (pos < trimmed.size()) {
        t = trimmed[pos];
        if (t != ' ' && t != 'T')
            return std::nullopt;
        int n = 0;
        int got = std::sscanf(c + pos + 1, "%2d:%2d%n", &h, &mi, &n);
        if (got != 2)
            return std::nullopt;
        pos += 1 + static_cast<size_t>(n);
        if (pos < trimmed.size()) {
            if (trimmed[pos] != ':' || std::sscanf(c + pos + 1, "%2d%n", &s, &n) != 1)
                return std::nullopt;
            pos += 1 + static_cast<size_t>(n);
        }
        if (pos != trimmed.size())
            return std::nullopt;
    }
    static const int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month has to be in range before it indexes kMonthDays.
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59)
        return std::nullopt;
    int monthDays = kMonthDays[mo - 1] + (mo == 2 && LeapYear(y) ? 1 : 0);
    if (d > monthDays)
        return std::nullopt;
    // 2024-05-01 08:30:00 becomes 19844 * 86400 + 30600 = 1714552200.
    return DaysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + s;
}

bool ActivityModule::IsSafeCachePath(const std::string &path) {
    // A leading slash matters because joining an absolute path to the cache folder would drop the
    // folder. Further down only a whole part equal to ".." is refused: "a/../b.png" fails while
    // "a..b.png" passes.
    if (path.empty() || path.front() == '/' || path.front() == '\\' || path.find(':') != std::string::npos)
        return false;
    std::stringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '/')) {
        if (part == ".." || part.find('\\') != std::string::npos)
            return false;
    }
    return true;
}

void ActivityModule::LoadOrDownloadTexture(const std::string &path, PictureCallback callback) {
    if (!IsSafeCachePath(path)) {
        host::Log::Info("ActivityModule: picture path refused: " + path);
        callback(nullptr);
        return;
    }
    std::filesystem::path file = std::filesystem::path(localPath) / path;
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) {
        std::ifstream in(file, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A file that could not be opened has its fail bit set without the end-of-file bit. A file
        // of zero bytes passes and yields a picture that is present but empty, which the window
        // treats as none.
        if (!in.good() && !in.eof()) {
            host::Log::Info("ActivityModule: file://" + file.string() + " could not be read");
            callback(nullptr);
            return;
        }
        callback(std::make_shared<const std::string>(std::move(bytes)));
        return;
    }
    auto &waiting = pending[path];
    waiting.push_back(std::move(callback));
    if (waiting.size() > 1)
        return; // the same picture is already on its way
    host::Ref<ActivityModule> self(this);
    std::string url = webPath + path;
    host::Http::Send(host::HttpRequest::Get(url, 30), [self, path, file, url](const host::HttpResponse &response) {
        if (!self)
            return;
        // Taken out and erased before the callbacks run, so one that asks for the same path again
        // starts on a fresh entry and cannot disturb the loop below.
        std::vector<PictureCallback> callbacks = std::move(self->pending[path]);
        self->pending.erase(path);
        Picture picture;
        if (response.received && response.status >= 200 && response.status < 300) {
            std::error_code dirError;
            std::filesystem::create_directories(file.parent_path(), dirError);
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out.write(response.body.data(), static_cast<std::streamsize>(response.body.size()));
            out.close();
            if (!out)
                host::Log::Info("ActivityModule: could not cache " + file.string());
            // Comes from the response, not from the file, so the askers get their picture even
            // when the cache write failed.
            picture = std::make_shared<const std::string>(response.body);
        } else {
            host::Log::Info("ActivityModule: download of " + url + " failed: " +
                            (response.received ? "HTTP " + std::to_string(response.status) : response.errorMessage));
        }
        // After a failed download picture is still null, and the askers are told so.
        for (auto &cb : callbacks)
            cb(picture);
    });
}

void ActivityModule::ActivityAddFrame() {
    TimeModule *clock = TimeModule::Instance();
    DayModule *days = DayModule::Instance();
    DataModule *data = DataModule::Instance();
    PopNoticeModule *pop = PopNoticeModule::Instance();
    if (!clock || !days || !pop)
        return;
    int64_t now = clock->NowTick();
    std::string today = std::to_string(days->Days());
    for (size_t i = 0; i < activityDataList.size(); ++i) {
        const ActivityData &a = *activityDataList[i];
        if (a.showBeforeFirstCharge && data && data->SendFirstReward())
            continue;
        // Both ends are excluded: with a start of 1000 and an end of 2000, the activity is queued
        // from 1001 to 1999.
        if (a.startTime >= now || now >= a.endlTime)
            continue;
        if (NotTodayMark(static_cast<int>(i)) == today)
            continue;
        pop->AddFrameNotice(Pop(NoticeID::ACTIVITY_SHOW, Args{static_cast<int>(i)}));
    }
}

void ActivityModule::OnActivityShow(NoticeID, Args *args) {
    ShowActivityLogic(ArgsTool::Get<int>(args, 0, -1));
}

void ActivityModule::ShowActivityLogic(int index) {
    // The list may have been replaced since the notice was queued, so the position can be out of
    // range by now.
    if (index < 0 || index >= ActivityCount())
        return;
    const ActivityData &a = *activityDataList[static_cast<size_t>(index)];
    NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_ACTIVITY_FRAME, a.imgNote, a.image, index});
}

void ActivityModule::SetNotToday(int index, bool on) {
    // Switching off stores an empty mark, which never equals a day number, so the activity can be
    // offered again the same day.
    std::string mark;
    if (on) {
        DayModule *days = DayModule::Instance();
        mark = std::to_string(days ? days->Days() : 0);
    }
    StorageModule::SaveStruct<std::string>(StorageKey::ActicityNotShowToday, index, mark);
}

std::string ActivityModule::NotTodayMark(int index) {
    try {
        return StorageModule::LoadStructDef<std::string>(StorageKey::ActicityNotShowToday, index, std::string());
    } catch (const std::exception &e) {
        // An unreadable mark counts as no mark, so the activity is still offered.
        DebugTool::LogError(std::string("ActivityModule: not-today mark unreadable: ") + e.what());
        return {};
    }
}

} // namespace NuroGame
