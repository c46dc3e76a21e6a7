#pragma once
#include "tables/framework/TableRow.h"
#include <string>

namespace NuroGame {

// One row per service card, shown by the service-title window, a banner that plays its animation "start", then
// "disappear", and then closes itself.
struct ServiceData : TableRow<ServiceData, int> {
    int type_ID = 0;
    Xint after_stage;
    std::string service_title;
    std::string service_info;
    std::string service_icon;
};

} // namespace NuroGame
