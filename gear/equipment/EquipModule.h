#pragma once
#include "base/registry/BaseModule.h"
#include "gear/attributes/FightValueInterface.h"
#include "gear/equipment/EquipStruct.h"
#include "gear/heroes/FightQuery.h"
#include "host/scene/Component.h"

#include <tsl/ordered_map.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace NuroGame {

// The player's equipment: ownership, level, star and random attributes of every piece (profile values),
// the four worn slots, suit counts and the reroll pools. The FFrom.Equip attribute source.
class EquipModule : public host::Component, public BaseModule, public FightValueInterface {
public:
    static EquipModule *Instance();
    void Init() override;

    static constexpr int SlotCount = 4;
    static constexpr int RandPos0 = 8;
    static constexpr int RandPos1 = 9;

    bool Have(int equipID) const;
    EquipStruct GetStruct(int equipID) const;
    std::array<int, SlotCount> GetCurrentSlots() const;
    // A_EquipData ids in key order whose slot is switched on, only owned ones with onlyhave.
    std::vector<int> GetEquiplist(const std::array<bool, SlotCount> &masks, bool onlyhave) const;

    // AttrArray, then every level row up to the level, then every star row up to the star.
    std::vector<int> GetEquipAttrsNoRand(const EquipStruct &equip) const;
    // As above with the rolled attributes at positions 8 and 9.
    std::vector<int> GetEquipAttrs(const EquipStruct &equip) const;
    // An entry whose index is at or past the end is appended, so lists never get gaps.
    static void Modify(std::vector<int> &list, int modifyID);
    std::vector<int> GetAllEquipAttrs() const;

    // Sums and lists over attribute ids whose Genus and Species match; null slots give 0 or nothing.
    float GetEquipsValues(const std::vector<int> *equipslots, int genus, int species) const;
    float GetEquipsFType(const std::vector<int> *equipslots, int ftype, int species) const {
        return GetEquipsValues(equipslots, ftype, species);
    }
    std::vector<int> GetEquipsAttrs(const std::vector<int> *equipslots, int genus, int species) const;
    static float GetAttrValues(const std::vector<int> *ids, int genus, int species);
    static std::vector<int> GetAttrList(const std::vector<int> *ids, int genus, int species);

    float Calculate(const FightQuery &baseinfo, int ftype, int species);
    std::vector<int> GetAttrlist(const FightQuery &baseinfo, int ftype, int species);

    float Calculate(const BaseInfo &info, FType kind, int species) override {

        return Calculate(info, static_cast<int>(kind), species);
    }

    std::vector<int> GetAttrlist(const BaseInfo &info, FType kind, int species) override {

        return GetAttrlist(info, static_cast<int>(kind), species);
    }

    void Light(int equipID);
    void EquipIt(int equipID);
    void DownEquip(int slot);
    void UpLv(int equipID);
    void UpStar(int equipID);

    // The cost ids of the next step (UpLvCostArray[level-1], UpStarCostArray[star-1]); 0 past the array.
    int UpLvCostID(int equipID) const;
    int UpStarCostID(int equipID) const;
    // What the equipment window's upgrade does: pays the next step's cost (reason Ul or Us) and takes the
    // step. False with the cost tool's tip key when the player is short (after showing the tips box).
    bool BuyUpLv(int equipID, std::string &tip);
    bool BuyUpStar(int equipID, std::string &tip);

    // ---- suits
    void UpdateSuitScores();
    tsl::ordered_map<int, int> CalculateSuit(const std::vector<int> *equipslots) const;
    int GetCurrentSuitScore(int suitID) const;
    float GetSuitValue(const std::vector<int> *equipslots, int genus, int species) const;
    std::vector<int> GetSuitAttrs(const std::vector<int> *equipslots, int genus, int species) const;

    // ---- random attributes
    bool HasRandAttr(int equipID) const { return !GetCurrentRandAttr(equipID).empty(); }
    std::vector<int> GetCurrentRandAttr(int equipID) const;
    std::vector<int> GetCurrentStarRandScoreAttr(int equipID) const;
    void RandAttr(int equipID);
    // The reroll button: no dice shows "no_dice" and changes nothing; otherwise one dice, a reroll and the
    // result popup. False when nothing was rolled.
    bool RandAttrWithDice(int equipID);

    const tsl::ordered_map<int, std::vector<int>> &ScoreAttrDict() const { return scoreattrdict; }

    // ---- texts
    // One attribute in words: its genus's format filled by the genus style (a value, a species, a buff, a
    // skill, an attached buff or a suit block) and the attribute's own text.
    static std::string AddSpecies(int genusID, int speciesID, int attrID, float value);
    // AddSpecies of the attribute's own genus, species and value; coloured in its quality's text colour.
    static std::string GetAttrName(int attrID, bool coloured);
    // For positions 0-3 of base: the summed values of that genus and species over positions 0-3 of base
    // minus the same over compared; 0 for an empty position or a genus that is not a number.
    static std::vector<float> CompaireList(const std::vector<int> &base, const std::vector<int> &compared);
    // The suit's head line, its members (those not worn greyed) and its tier texts (unreached ones greyed).
    static std::string SuitBlock(int suitID);

private:
    static std::vector<int> SlotList(const std::array<int, SlotCount> &slots);

    tsl::ordered_map<int, int> suitscores;
    tsl::ordered_map<int, std::vector<int>> scoreattrdict;
};

} // namespace NuroGame
