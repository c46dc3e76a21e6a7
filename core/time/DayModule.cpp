/*
 * Keeps the profile's login-day counts by comparing the current day number with the last one
 * stored, each time SERVER_TIME_UPDATE arrives while the component is enabled.
 */
#include "core/time/DayModule.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/RootModule.h"
#include "core/config/ConfigModule.h"
#include "core/profile/DataModule.h"
#include "core/time/TimeModule.h"
#include "core/tools/Tools.h"

namespace NuroGame {

DayModule *DayModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<DayModule>() : nullptr;
}

void DayModule::OnEnable() {
    NoticeUI::RegisterNotice(NoticeID::SERVER_TIME_UPDATE, NoticeCall::Of<&DayModule::OnHandler>(this));
}

void DayModule::OnDisable() {
    NoticeUI::UnRegisterNotice(NoticeID::SERVER_TIME_UPDATE, NoticeCall::Of<&DayModule::OnHandler>(this));
}

// Both moments are shifted by the zone and cut to midnight before subtracting, so calendar days
// are counted, not spans of 24 hours: in zone 8, 16:00 UTC on 25 October 2014 is already day 1.
int DayModule::DayOf(int64_t unixSeconds, int zoneHours) {
    host::DateTime base = host::DateTime(2014, 10, 25, 0, 0, 0, 0, host::DateTimeKind::Utc).AddHours(zoneHours).Date();
    host::DateTime now = Tools::NewDate(unixSeconds).AddHours(zoneHours).Date();
    return (now - base).Days();
}

int DayModule::Days() const {
    TimeModule *clock = TimeModule::Instance();
    int64_t now = clock ? clock->NowTickUtc() : 0;
    return DayOf(now, ConfigModule::CurrentTimeZoneOffset());
}

void DayModule::OnHandler(NoticeID, Args *) {
    DataModule *data = DataModule::Instance();
    if (!data)
        return;
    int64_t last = data->LastDay();
    int64_t today = Days();
    // A stored 0 counts as no earlier login: only LastDay is written then. With last 100, today
    // 101 raises both counts by one, while today 103 raises the total by one and restarts the
    // streak at 1. A repeat on day 100 changes neither.
    if (last != 0) {
        if (today - last == 1) {
            data->SetLoginDays(data->LoginDays() + 1);
            data->SetLoginDaysContinue(data->LoginDaysContinue() + 1);
        } else if (today - last >= 2) {
            data->SetLoginDays(data->LoginDays() + 1);
            data->SetLoginDaysContinue(1);
        }
    }
    data->SetLastDay(today);
}

} // namespace NuroGame
