/*
 * Turns the equipment records in the profile into attribute id lists and answers questions about
 * those lists: values by genus and species, suit bonuses and reroll pools. A piece's list is built
 * in layers, with table attributes first, then level changes, star changes and the rolled random
 * attributes, and nearly everything else works from that result. The lists are rebuilt on each
 * request; the cached state is scoreattrdict, filled by Init, and suitscores, which must be
 * refreshed after slots, levels or stars change. Changes are written to the profile first, then
 * the scores are refreshed, and notices or reports follow.
 */
#include "gear/equipment/EquipModule.h"

#include "base/bus/NoticeUI.h"
#include "base/registry/DebugTool.h"
#include "base/registry/RootModule.h"
#include "core/cost/CostTool.h"
#include "core/profile/DataModule.h"
#include "core/storage/StorageModule.h"
#include "core/tools/FrameTools.h"
#include "core/tools/Tools.h"
#include "gear/guide/GuideModule.h"
#include "gear/heroes/GearReports.h"
#include "gear/items/ItemModule.h"
#include "tables/rows/buffs/A_AttributeData.h"
#include "tables/rows/buffs/A_GenusData.h"
#include "tables/rows/equipment/A_EquipData.h"
#include "tables/rows/equipment/A_ModifyData.h"
#include "tables/rows/equipment/A_SuitData.h"

#include <algorithm>

namespace NuroGame {

namespace {

// A garbled profile text reads as the neutral value: the equipment screens must stay usable.
template <class F, class T> T Guarded(F read, T fallback) {
    // Only a parse failure is turned into the fallback; other exceptions pass through to the
    // caller.
    try {
        return read();
    } catch (const DataParseError &e) {
        DebugTool::LogError(e.what());
        return fallback;
    }
}

int ArrayAt(const std::vector<Xint> &array, int index) {
    // Any index outside the array reads as 0, so callers can pass level - 1 or a position in a
    // shorter parallel array without checking first.
    return index >= 0 && index < static_cast<int>(array.size()) ? array[index].Value() : 0;
}

void SetAt(std::vector<int> &list, size_t pos, int value) {
    // A short list is padded with zeros: writing position 4 of a list of 2 makes it 5 long with 0
    // at positions 2 and 3. Readers of these lists treat 0 as no attribute.
    if (list.size() <= pos)
        list.resize(pos + 1, 0);
    list[pos] = value;
}

int ScoreOf(int attrId) {
    if (attrId <= 0)
        return 0;
    // Score 0 covers no attribute, an unknown id and an unscored row alike; the reroll code takes
    // it as a position that cannot be rolled.
    auto row = A_AttributeData::GetData(attrId);
    return row ? row->Score.Value() : 0;
}

// The suit a list position names, or 0: an attribute whose genus is of the SuitID style carries the suit id.
int SuitOf(int attrId) {
    if (attrId <= 0)
        return 0;
    auto attr = A_AttributeData::GetData(attrId);
    if (!attr)
        return 0;
    auto genus = A_GenusData::GetData(attr->Genus.Value());
    if (!genus || genus->Style != A_GenusData::StyleEnum::SuitID)
        return 0;
    // For this genus style the value column holds a suit id as a float, hence the cast.
    return static_cast<int>(attr->Value.Value());
}

} // namespace

EquipModule *EquipModule::Instance() {
    RootModule *root = RootModule::Instance();
    return root ? root->GetModule<EquipModule>() : nullptr;
}

void EquipModule::Init() {
    // Init appends to the vectors below, so without the clear a second call would list each id
    // twice and skew the reroll pools.
    scoreattrdict.clear();
    for (int id : A_AttributeData::GetKeys()) {
        auto row = A_AttributeData::GetData(id);
        // Unscored attributes stay out of the map, so looking up score 0 finds no pool at all.
        if (row && row->Score.Value() > 0)
            scoreattrdict[row->Score.Value()].push_back(id);
    }
    // Levels and stars written under longer tables come back within today's caps before any list is built.
    if (DataModule *data = DataModule::Instance()) {
        for (int id : A_EquipData::GetKeys()) {
            if (!Have(id))
                continue;
            auto row = A_EquipData::GetData(id);
            if (!row)
                continue;
            EquipStruct equip = GetStruct(id);
            // The length of the upgrade array is the cap: ten entries mean a highest level of 10.
            // UpLv and UpStar apply the same limit.
            int maxLv = static_cast<int>(row->UpLvArray.size());
            int maxStar = static_cast<int>(row->UpStarArray.size());
            if (equip.equipLv > maxLv)
                data->SetEquipLv(id, maxLv);
            if (equip.equipStar > maxStar)
                data->SetEquipStar(id, maxStar);
        }
    }
    // This comes after the capping because suit counts derive from lists that depend on level and
    // star.
    UpdateSuitScores();
}

bool EquipModule::Have(int equipID) const {
    DataModule *data = DataModule::Instance();
    // Without a profile, or with a garbled entry, the piece counts as not owned.
    return data && Guarded([data, equipID] { return data->GetEquipHave(equipID); }, false);
}

EquipStruct EquipModule::GetStruct(int equipID) const {
    EquipStruct equip;
    equip.equipID = equipID;
    DataModule *data = DataModule::Instance();
    if (!data)
        return equip;
    // Each field is guarded on its own, so one damaged text costs that field alone. Level and star
    // fall back to 1, the random ids to 0, which means not rolled.
    equip.equipLv = Guarded([&] { return data->GetEquipLv(equipID); }, 1);
    equip.equipStar = Guarded([&] { return data->GetEquipStar(equipID); }, 1);
    equip.equipHave = Have(equipID);
    equip.equipRand0 = Guarded([&] { return data->GetEquipRand0(equipID); }, 0);
    equip.equipRand1 = Guarded([&] { return data->GetEquipRand1(equipID); }, 0);
    return equip;
}

std::array<int, EquipModule::SlotCount> EquipModule::GetCurrentSlots() const {
    std::array<int, SlotCount> slots{};
    if (DataModule *data = DataModule::Instance()) {
        // A slot that cannot be read is reported as empty, and the other slots keep their pieces.
        for (int i = 0; i < SlotCount; ++i)
            slots[i] = Guarded([&] { return data->GetEquipSlot(i); }, 0);
    }
    return slots;
}

std::vector<int> EquipModule::SlotList(const std::array<int, SlotCount> &slots) {
    return std::vector<int>(slots.begin(), slots.end());
}

std::vector<int> EquipModule::GetEquiplist(const std::array<bool, SlotCount> &masks, bool onlyhave) const {
    std::vector<int> out;
    for (int id : A_EquipData::GetKeys()) {
        auto row = A_EquipData::GetData(id);
        if (!row)
            continue;
        // The table's slot number indexes masks, so a row with a number outside the array is left
        // out before the lookup.
        int slot = row->Localation.Value();
        if (slot < 0 || slot >= SlotCount || !masks[slot])
            continue;
        if (onlyhave && !Have(id))
            continue;
        out.push_back(id);
    }
    return out;
}

// Each attribute of the row replaces the one at its index, or is appended when that index lies
// past the end. With list {10, 20}, attributes {30, 40} and indices {1, 5} the result is {10, 30,
// 40}: the 40 lands at position 2, not 5. A missing index entry reads as 0 and so replaces the
// first attribute.
void EquipModule::Modify(std::vector<int> &list, int modifyID) {
    auto row = A_ModifyData::GetData(modifyID);
    if (!row)
        return;
    for (size_t i = 0; i < row->AttributeIDArray.size(); ++i) {
        int attr = row->AttributeIDArray[i].Value();
        if (attr <= 0)
            continue;
        int pos = ArrayAt(row->IndexArray, static_cast<int>(i));
        if (pos >= 0 && pos < static_cast<int>(list.size()))
            list[pos] = attr;
        else
            list.push_back(attr);
    }
}

std::vector<int> EquipModule::GetEquipAttrsNoRand(const EquipStruct &equip) const {
    auto row = A_EquipData::GetData(equip.equipID);
    if (!row)
        return {};
    std::vector<int> list = Tools::ConvertXintArray(row->AttrArray);
    // Level 3 applies entries 0, 1 and 2 in turn, so a later level can overwrite what an earlier
    // one set. Entries of 0 or below change nothing, and a level beyond the array stops at its
    // end.
    for (int i = 0; i < equip.equipLv && i < static_cast<int>(row->UpLvArray.size()); ++i) {
        if (row->UpLvArray[i].Value() > 0)
            Modify(list, row->UpLvArray[i].Value());
    }
    // Stars come after levels: where both name the same position, the star's attribute stays.
    // Swapping the two loops would change the resulting lists.
    for (int i = 0; i < equip.equipStar && i < static_cast<int>(row->UpStarArray.size()); ++i) {
        if (row->UpStarArray[i].Value() > 0)
            Modify(list, row->UpStarArray[i].Value());
    }
    return list;
}

std::vector<int> EquipModule::GetEquipAttrs(const EquipStruct &equip) const {
    std::vector<int> list = GetEquipAttrsNoRand(equip);
    // The rolls go in last, over whatever table, level and star put at those two positions. An
    // unrolled position keeps the table's attribute.
    if (equip.equipRand0 > 0)
        SetAt(list, RandPos0, equip.equipRand0);
    if (equip.equipRand1 > 0)
        SetAt(list, RandPos1, equip.equipRand1);
    return list;
}

std::vector<int> EquipModule::GetAllEquipAttrs() const {
    std::vector<int> out;
    for (int id : GetCurrentSlots()) {
        if (id <= 0)
            continue;
        std::vector<int> list = GetEquipAttrs(GetStruct(id));
        // Ids are kept as often as they occur, since the same attribute on two pieces counts for
        // both.
        out.insert(out.end(), list.begin(), list.end());
    }
    return out;
}

std::vector<int> EquipModule::GetAttrList(const std::vector<int> *ids, int genus, int species) {
    std::vector<int> out;
    if (!ids)
        return out;
    for (int id : *ids) {
        if (id <= 0)
            continue;
        auto row = A_AttributeData::GetData(id);
        // Both genus and species must match exactly. Ids without a row are dropped here, as are
        // zeros left by padding.
        if (row && row->Genus.Value() == genus && row->Species.Value() == species)
            out.push_back(id);
    }
    return out;
}

float EquipModule::GetAttrValues(const std::vector<int> *ids, int genus, int species) {
    float sum = 0;
    // GetAttrList lets through only ids that have a row, which is why the row is used here without
    // a null test. A repeated id adds its value each time.
    for (int id : GetAttrList(ids, genus, species))
        sum += A_AttributeData::GetData(id)->Value.Value();
    return sum;
}

std::vector<int> EquipModule::GetEquipsAttrs(const std::vector<int> *equipslots, int genus, int species) const {
    std::vector<int> out;
    if (!equipslots)
        return out;
    for (int id : *equipslots) {
        if (id <= 0)
            continue;
        // The slots passed in decide which pieces count, but level, star and rolls are read from
        // the player's profile through GetStruct.
        std::vector<int> list = GetEquipAttrs(GetStruct(id));
        std::vector<int> matching = GetAttrList(&list, genus, species);
        out.insert(out.end(), matching.begin(), matching.end());
    }
    return out;
}

float EquipModule::GetEquipsValues(const std::vector<int> *equipslots, int genus, int species) const {
    std::vector<int> ids = GetEquipsAttrs(equipslots, genus, species);
    // The ids already match genus and species, so the second filtering inside GetAttrValues passes
    // them all through.
    return GetAttrValues(&ids, genus, species);
}

float EquipModule::Calculate(const FightQuery &baseinfo, int ftype, int species) {
    return GetEquipsFType(SlotsOf(baseinfo), ftype, species);
}

std::vector<int> EquipModule::GetAttrlist(const FightQuery &baseinfo, int ftype, int species) {
    // The query's ftype is used as the attribute genus, so its numbers and the table's genus ids
    // must stay aligned.
    return GetEquipsAttrs(SlotsOf(baseinfo), ftype, species);
}

void EquipModule::Light(int equipID) {
    DataModule *data = DataModule::Instance();
    if (!data)
        return;
    // New or repeat is decided now, so a list that rolled one new piece twice lights it once.
    if (!Have(equipID)) {
        data->SetEquipHave(equipID, true);
        // The last number of the report tells the two outcomes apart: 1 for a new piece, 2 for a
        // repeat.
        GearReports::Record({8, 1, equipID, 1});
    } else {
        // A repeat copy pays out one fresh roll of its repeat group.
        if (auto row = A_EquipData::GetData(equipID))
            ItemModule::GetDropItems(ItemModule::GetDrops(row->RepeatDropGroupID.Value(), -1), CostReason::Er);
        GearReports::Record({8, 1, equipID, 2});
    }
    // The guide counter rises by one for a repeat copy as well as for a new piece.
    if (GuideModule *guide = GuideModule::Instance())
        guide->ChangeDictValue(GuideConditionType::MORETHAN_1_EQUIP, 1);
}

void EquipModule::EquipIt(int equipID) {
    // A piece must be owned to be worn; otherwise nothing is written and no notice goes out.
    if (!Have(equipID))
        return;
    auto row = A_EquipData::GetData(equipID);
    DataModule *data = DataModule::Instance();
    if (!row || !data)
        return;
    int slot = row->Localation.Value();
    if (slot < 0 || slot >= SlotCount) {
        DebugTool::LogError("A_EquipData " + std::to_string(equipID) + " Localation " + std::to_string(slot));
        return;
    }
    data->SetEquipSlot(slot, equipID);
    // The scores are refreshed before the broadcasts, so a listener calling GetCurrentSuitScore
    // sees the new slots. The piece that was in the slot is simply overwritten and stays owned.
    UpdateSuitScores();
    NoticeUI::Broadcast(NoticeID::EQUIPIT);
    NoticeUI::Broadcast(NoticeID::EQUIPANIM, Args{equipID});
    GearReports::Record({8, 4, equipID});
}

void EquipModule::DownEquip(int slot) {
    // Slot value 0 means empty, and the readers of the slots skip it.
    if (DataModule *data = DataModule::Instance())
        data->SetEquipSlot(slot, 0);
    UpdateSuitScores();
    NoticeUI::Broadcast(NoticeID::EQUIPIT);
}

void EquipModule::UpLv(int equipID) {
    auto row = A_EquipData::GetData(equipID);
    DataModule *data = DataModule::Instance();
    if (!row || !data)
        return;
    int next = GetStruct(equipID).equipLv + 1;
    // The first upgrade beyond the array's length is refused, and then nothing is saved, refreshed
    // or reported.
    if (next > static_cast<int>(row->UpLvArray.size()))
        return;
    data->SetEquipLv(equipID, next);
    // A new level can replace a suit attribute in the list, so the counts may change without any
    // slot changing.
    UpdateSuitScores();
    GearReports::Record({8, 3, equipID, next});
}

void EquipModule::UpStar(int equipID) {
    auto row = A_EquipData::GetData(equipID);
    DataModule *data = DataModule::Instance();
    if (!row || !data)
        return;
    int next = GetStruct(equipID).equipStar + 1;
    if (next > static_cast<int>(row->UpStarArray.size()))
        return;
    // The home city offers the random-attribute tutorial once any piece has reached star 3.
    if (next > 2 && !StorageModule::HasStruct(StorageKey::HaveEquipStar3))
        StorageModule::SaveStruct(StorageKey::HaveEquipStar3, true);
    data->SetEquipStar(equipID, next);
    // The score refresh reads the star back from the profile, so it has to follow the write above.
    UpdateSuitScores();
    GearReports::Record({8, 2, equipID, next});
}

int EquipModule::UpLvCostID(int equipID) const {
    auto row = A_EquipData::GetData(equipID);
    // The costs are indexed by the current level: at level 1 entry 0 is the price of reaching
    // level 2. An unknown piece or a level past the array gives cost id 0.
    return row ? ArrayAt(row->UpLvCostArray, GetStruct(equipID).equipLv - 1) : 0;
}

int EquipModule::UpStarCostID(int equipID) const {
    auto row = A_EquipData::GetData(equipID);
    return row ? ArrayAt(row->UpStarCostArray, GetStruct(equipID).equipStar - 1) : 0;
}

bool EquipModule::BuyUpLv(int equipID, std::string &tip) {
    // The id is taken once and used for both the check and the payment; after UpLv the same lookup
    // would give the price of the following step.
    int cost = UpLvCostID(equipID);
    if (!CostTool::CostCanAfford(cost, tip)) {
        Tools::ShowTipsFrame("tips", tip);
        return false;
    }
    // Payment comes after the affordability check and before the upgrade, so a refused purchase
    // leaves both resources and level untouched.
    CostTool::PayCost(cost, CostReason::Ul);
    UpLv(equipID);
    return true;
}

bool EquipModule::BuyUpStar(int equipID, std::string &tip) {
    int cost = UpStarCostID(equipID);
    if (!CostTool::CostCanAfford(cost, tip)) {
        Tools::ShowTipsFrame("tips", tip);
        return false;
    }
    // The same order as for levels, with the star's own cost array and cost reason.
    CostTool::PayCost(cost, CostReason::Us);
    UpStar(equipID);
    return true;
}

// ---- suits

void EquipModule::UpdateSuitScores() {
    // The counts are rebuilt from the worn slots rather than adjusted, so taking a piece off needs
    // no bookkeeping of its own.
    std::vector<int> slots = SlotList(GetCurrentSlots());
    suitscores = CalculateSuit(&slots);
}

// Counts suit attributes over the given slots, keyed by suit id. Three pieces with one attribute
// of suit 5 each give {5: 3}. The map keeps insertion order, so suits come out in the order in
// which the slots first name them.
tsl::ordered_map<int, int> EquipModule::CalculateSuit(const std::vector<int> *equipslots) const {
    tsl::ordered_map<int, int> counts;
    if (!equipslots)
        return counts;
    for (int id : *equipslots) {
        if (id <= 0)
            continue;
        for (int attr : GetEquipAttrs(GetStruct(id))) {
            // A piece carrying two attributes of one suit counts twice.
            if (int suit = SuitOf(attr))
                counts[suit] += 1;
        }
    }
    return counts;
}

int EquipModule::GetCurrentSuitScore(int suitID) const {
    // This reads the cached counts of the worn slots, whereas GetSuitAttrs counts afresh for the
    // slots it is given. A suit with no count reads as 0.
    auto it = suitscores.find(suitID);
    return it == suitscores.end() ? 0 : it->second;
}

std::vector<int> EquipModule::GetSuitAttrs(const std::vector<int> *equipslots, int genus, int species) const {
    std::vector<int> out;
    if (!equipslots)
        return out;
    for (const auto &entry : CalculateSuit(equipslots)) {
        auto suit = A_SuitData::GetData(entry.first);
        if (!suit)
            continue;
        // One tier only: a suit worn four times grants its four-piece bonus and not the smaller ones.
        const std::vector<Xint> *tier = nullptr;
        // Counts of 4 and above share the top tier, 3 and 2 have their own, and a count of 1
        // grants nothing.
        if (entry.second > 3)
            tier = &suit->E4AttrArray;
        else if (entry.second == 3)
            tier = &suit->E3AttrArray;
        else if (entry.second == 2)
            tier = &suit->E2AttrArray;
        if (!tier)
            continue;
        std::vector<int> ids = Tools::ConvertXintArray(*tier);
        std::vector<int> matching = GetAttrList(&ids, genus, species);
        out.insert(out.end(), matching.begin(), matching.end());
    }
    return out;
}

float EquipModule::GetSuitValue(const std::vector<int> *equipslots, int genus, int species) const {
    // The ids were filtered by genus and species already, so the sum covers exactly the granted
    // tier attributes that match.
    std::vector<int> ids = GetSuitAttrs(equipslots, genus, species);
    return GetAttrValues(&ids, genus, species);
}

// ---- random attributes

std::vector<int> EquipModule::GetCurrentRandAttr(int equipID) const {
    std::vector<int> out;
    EquipStruct equip = GetStruct(equipID);
    // A piece that is not owned has no rerollable attributes, whatever its table row says.
    if (!equip.equipHave)
        return out;
    std::vector<int> list = GetEquipAttrs(equip);
    for (size_t pos : {static_cast<size_t>(RandPos0), static_cast<size_t>(RandPos1)}) {
        // The value is taken from the finished list, so a position never rolled still reports its
        // table attribute. An attribute without a score is left out, which makes the result hold
        // two, one or no ids.
        int id = pos < list.size() ? list[pos] : 0;
        if (id > 0 && ScoreOf(id) > 0)
            out.push_back(id);
    }
    return out;
}

std::vector<int> EquipModule::GetCurrentStarRandScoreAttr(int equipID) const {
    // The list without rolls is used on purpose of the result: the pool follows the piece's
    // present level and star and not what an earlier roll left there.
    std::vector<int> list = GetEquipAttrsNoRand(GetStruct(equipID));
    int id = list.size() > static_cast<size_t>(RandPos0) ? list[RandPos0] : 0;
    if (id <= 0)
        return {};
    // An attribute with score 50 at the first random position yields all ids of score 50. With
    // score 0 there is no entry and the pool is empty.
    auto it = scoreattrdict.find(ScoreOf(id));
    return it == scoreattrdict.end() ? std::vector<int>{} : it->second;
}

void EquipModule::RandAttr(int equipID) {
    // The pool is a copy, so the erasing below leaves scoreattrdict whole for later rolls. It
    // still contains the present attributes, so a roll can bring one of them back.
    std::vector<int> pool = GetCurrentStarRandScoreAttr(equipID);
    std::vector<int> current = GetCurrentRandAttr(equipID);
    DataModule *data = DataModule::Instance();
    auto draw = [&pool]() { return Tools::RandomFromList(pool, 0); };
    // Each draw leaves the pool, so the two positions never hold the same attribute.
    auto take = [&pool](int id) { pool.erase(std::find(pool.begin(), pool.end(), id)); };
    // The size of current decides how many positions are rolled: one id rolls the first position,
    // two roll both, and none leaves the piece unchanged while the update notice still goes out.
    if (data && !current.empty()) {
        int first = draw();
        if (first > 0) {
            data->SetEquipRand0(equipID, first);
            // With a pool of {7, 8, 9} and a first draw of 8, the second position draws from {7,
            // 9}. The id must be in the pool for the erase, which holds because it was just drawn
            // from it.
            take(first);
        }
        if (current.size() >= 2) {
            int second = draw();
            // A pool of one id is exhausted by the first draw; the second position is then left as
            // it was.
            if (second > 0) {
                data->SetEquipRand1(equipID, second);
                take(second);
            }
        }
    }
    NoticeUI::Broadcast(NoticeID::EQUIPUPDATE);
}

bool EquipModule::RandAttrWithDice(int equipID) {
    if (equipID <= 0)
        return false;
    DataModule *data = DataModule::Instance();
    if (!data)
        return false;
    if (data->Dice() <= 0) {
        // Without dice the player gets a tip, and the attributes stay as they are.
        Tools::ShowTipsFrame("tips", "no_dice");
        return false;
    }
    data->SetDice(data->Dice() - 1);
    RandAttr(equipID);
    // The window is requested after the roll has been stored, so it can read the new attributes by
    // the piece's id.
    NoticeUI::Broadcast(NoticeID::ADD_FRAME, Args{Tools::FRAME_ID_RANDOM_FINISH_FRAME, equipID});
    return true;
}

} // namespace NuroGame
