/*
 * Looks up a price by cost id, shows it as rich text, tests it against the player's profile and
 * deducts it. Each public call by id first gets a CostMap through Priced, then hands it to the
 * overload that works on maps, so both forms share one set of rules. PlayerValue supplies what the
 * player owns to both the display and the test. PayCost runs the test again itself, so it does not
 * depend on the caller having done so.
 */
#include "core/cost/CostTool.h"

#include "base/registry/DebugTool.h"
#include "core/profile/DataModule.h"
#include "core/tools/FrameTools.h"
#include "core/tools/Tools.h"
#include "host/codec/Format.h"
#include "tables/rows/economy/A_CostData.h"
#include "tables/rows/economy/ItemData.h"

namespace NuroGame {

namespace {

// The item-type codes a price can hold.
enum ItemType {
    // The numbers are positions in a row's CostArray and keys in CostMap, so they have to match
    // the table. Crystal0 and Crystal3 mark the ends of a range that also covers 6 and 7.
    Diamond = 0,
    Gold = 1,
    AD = 4,
    Crystal0 = 5,
    Crystal3 = 8,
    Red = 9,
    PP = 10,
    Dice = 11,
    Stone = 12,
    Noad = 13,
    TalentExp = 14,
};

// The fallback has the type of the lambda's result, which is why callers pass a typed empty string
// or pointer. Only exceptions derived from std::exception are caught.
template <class F> auto Guarded(F &&f, decltype(f()) fallback) -> decltype(f()) {
    try {
        return f();
    } catch (const std::exception &e) {
        // A table whose asset failed to load answers as if it had no row.
        DebugTool::LogError(std::string("价格表读取失败: ") + e.what());
        return fallback;
    }
}

std::string ItemIcon(int itemType) {
    return Guarded(
        [&] {
            auto row = ItemData::GetData(itemType);
            return row ? row->TextIcon : std::string();
        },
        std::string());
}

} // namespace

CostTool::CostMap CostTool::CostConvert(int costId) {
    CostMap map;
    Priced(costId, map);
    return map;
}

bool CostTool::Priced(int costId, CostMap &map) {
    // Emptied before any check, so a map used earlier carries no old entries out of a false
    // return.
    map.clear();
    if (costId <= 0)
        return false;
    auto row = Guarded([&] { return A_CostData::GetData(costId); }, std::shared_ptr<const A_CostData>());
    if (!row) {
        // No price is no reason to give the thing away.
        DebugTool::LogError("CostTool: cost id " + std::to_string(costId) + " has no A_CostData row; refused");
        return false;
    }
    // The index is the item type: amounts 0, 500, 0 give the single entry 1 -> 500, which is gold.
    // The map keeps insertion order, so walking the row upwards is what makes the entries ascend
    // by type, and CostCanAfford relies on that to pick its tip.
    for (size_t type = 0; type < row->CostArray.size(); ++type) {
        int amount = row->CostArray[type].Value();
        if (amount > 0)
            map[static_cast<int>(type)] = amount;
    }
    return true;
}

// A false return leaves value untouched, so callers set it to 0 beforehand and look at the result
// before using it.
bool CostTool::PlayerValue(int itemType, int &value) {
    DataModule *data = DataModule::Instance();
    if (!data)
        return false;
    switch (itemType) {
    case Diamond:
        value = data->Diamond();
        return true;
    case Gold:
        value = data->Gold();
        return true;
    case AD:
        value = data->AdNumber();
        return true;
    case Red:
        value = data->Red();
        return true;
    case PP:
        value = data->PP();
        return true;
    case Dice:
        value = data->Dice();
        return true;
    case Stone:
        value = data->Stone();
        return true;
    case Noad:
        value = data->Noad();
        return true;
    case TalentExp:
        // The current hero's: the hero module's current hero is the profile's.
        value = data->GetPlayerTalentExp(data->CurrentHero());
        return true;
    default:
        // The four crystal types are shifted to the profile's own index: type 5 reads crystal 0
        // and type 7 reads crystal 2.
        if (itemType >= Crystal0 && itemType <= Crystal3) {
            value = data->GetCrystal(itemType - Crystal0);
            return true;
        }
        return false;
    }
}

const char *CostTool::TipKey(int itemType) {
    switch (itemType) {
    case Diamond:
        return "no_diamond";
    case Gold:
        return "no_gold";
    case AD:
        return "no_enough_ad";
    case Red:
        return "no_red_stone";
    case PP:
        return "no_cat_food";
    case Dice:
        return "no_dice";
    case Stone:
        return "no_enough_stone";
    case Noad:
        return "no_voucher";
    case TalentExp:
        return "no_talent_exp";
    default:
        // All four crystals share one key; a type without a tip gives an empty text, never null.
        return itemType >= Crystal0 && itemType <= Crystal3 ? "no_crystal" : "";
    }
}

std::string CostTool::CostString(int costId) {
    if (costId <= 0)
        return "";
    // An id without a row converts to an empty map, which prints as an empty text.
    return CostString(CostConvert(costId));
}

std::string CostTool::CostString(const CostMap &cost) {
    std::string text;
    for (const auto &[type, amount] : cost) {
        text += ItemIcon(type);
        int have = 0;
        if (!PlayerValue(type, have)) {
            DebugTool::LogError("CostType 未定义");
            continue;
        }
        // Owning exactly the amount counts as enough: with 100 gold a price of 100 is plain and
        // one of 101 takes the NOT_COLOR format.
        if (have < amount)
            text += host::Format(FrameTools::TextColorCode(Tools::NOT_COLOR), amount);
        else
            text += std::to_string(amount);
    }
    return text;
}

bool CostTool::CostCanAfford(int costId, std::string &tip) {
    if (costId <= 0)
        return false;
    CostMap cost;
    if (!Priced(costId, cost)) {
        tip = "";
        return false;
    }
    return CostCanAfford(cost, tip);
}

bool CostTool::CostCanAfford(const CostMap &cost, std::string &tip) {
    for (const auto &[type, amount] : cost) {
        int have = 0;
        // Stops at the first shortage. For 50 diamonds and 200 gold with the player short of both,
        // diamond comes first in the map and the tip is "no_diamond".
        if (PlayerValue(type, have) && have < amount) {
            tip = TipKey(type);
            return false;
        }
    }
    tip = "";
    return true;
}

void CostTool::PayCost(int costId, Reason reason) {
    CostMap cost;
    // An id without a usable price ends here and nothing is deducted.
    if (Priced(costId, cost))
        PayCost(cost, reason);
}

void CostTool::PayCost(const CostMap &cost, Reason reason) {
    std::string tip;
    // The whole price is tested before the first deduction, so a shortage in a later entry cannot
    // leave the earlier ones already paid.
    if (!CostCanAfford(cost, tip)) {
        DebugTool::LogError("PayCost支付不起");
        return;
    }
    DataModule *data = DataModule::Instance();
    if (!data)
        return;
    for (const auto &[type, amount] : cost) {
        switch (type) {
        case Diamond:
            // Diamonds and gold are changed by a negative difference together with the reason. The
            // other currencies are read, reduced and written back as a new total, and the reason
            // is not passed on for them.
            data->ChangeDiamond(-amount, reason);
            break;
        case Gold:
            data->ChangeGold(-amount, reason);
            break;
        case Red:
            data->SetRed(data->Red() - amount);
            break;
        case PP:
            data->SetPP(data->PP() - amount);
            break;
        case Dice:
            data->SetDice(data->Dice() - amount);
            break;
        case Stone:
            data->SetStone(data->Stone() - amount);
            break;
        case Noad:
            data->SetNoad(data->Noad() - amount);
            break;
        case AD:
        case TalentExp:
            break; // requirements, not payments
        default:
            if (type >= Crystal0 && type <= Crystal3)
                data->SetCrystal(type - Crystal0, data->GetCrystal(type - Crystal0) - amount);
            break;
        }
    }
}

} // namespace NuroGame
