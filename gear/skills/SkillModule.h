#pragma once
#include "base/registry/BaseModule.h"
#include "core/tools/ToolsEnums.h"
#include "host/scene/Component.h"
#include "tables/rows/fire/SkillData.h"

#include <map>
#include <memory>
#include <string>
#include <tsl/ordered_map.h>
#include <utility>
#include <vector>

namespace NuroGame {

struct WeaponStruct;

// Every skill by id: the table's rows and the skills generated for the weapons of a run (copies of table
// skills under their own ids, which the forge may give extra fires). Also the base skills each weapon style
// can be generated with, and the run's saved copies of the generated skills.
class SkillModule : public host::Component, public BaseModule {
public:
    static constexpr int NoneSheetID_start = 3100000;
    static constexpr int MaxNoneSheetWeaponNumber = 100000;

    enum class SKILLTYPE { SHORT = 0, LONG = 1 };
    // Generated skills in the order they were made: the save keeps that order.
    using SkillMap = tsl::ordered_map<int, std::shared_ptr<SkillData>>;

    static SkillModule *Instance();
    void Init() override;

    // Table ids from the table, other ids from the generated skills; "Error GetSkill ID:" and null otherwise.
    std::shared_ptr<const SkillData> GetSkill(int skillId);
    int GetMainFireID(int skillId);
    // The positive fires of slots 1 and up, in slot order.
    std::vector<int> GetExtraFireList(int skillId);
    // The module's own list (empty for a style or kind without one).
    const std::vector<int> &GetBaseSkillIDList(WeaponStyle style, SKILLTYPE kind);

    // The first free generated id; -1 (logged) when all are taken.
    int GetNewID();
    // An independent copy under the new id; not registered.
    static SkillData CopySkill(const SkillData &skill, int newId);
    // Copies of a random base short and long skill of the style, registered under new ids: (short, long).
    // A side with nothing to copy answers 0.
    std::pair<int, int> GainBaseSkills(WeaponStyle style, int attribute);
    // Copies of both skills of the weapon, registered under new ids: (short, long).
    std::pair<int, int> CopySkills(const WeaponStruct &weapon);
    // Hangs the fire in the first empty slot of the weapon's main skill, below the slot before it.
    void AppendExtra(const WeaponStruct &weapon, int fireId);
    // Empties slots 1 and up, giving back one material for each fire that was there.
    void SplitExtra(int skillId);

    void LoadSkillData() { LoadSavedSkills(_new_skilldict); }
    void SaveSkillData() { SaveSkills(_new_skilldict); }
    void RemoveSkillData();
    // Adds the stored skills to the map; ids it already holds are skipped with a log line.
    static void LoadSavedSkills(SkillMap &map);
    static void SaveSkills(const SkillMap &map);

    const SkillMap &GeneratedSkills() const { return _new_skilldict; }
    // Registers a generated skill under its ID (the copy made by CopySkill).
    void AddGenerated(SkillData skill);

private:
    void InitBaseSkills();
    // A generated skill, changeable in place; null for table ids and unknown ids.
    std::shared_ptr<SkillData> GetGenerated(int skillId);
    int MainSkillOf(const WeaponStruct &weapon);
    int CopyAndRegister(int skillId);

    SkillMap _new_skilldict;
    std::map<WeaponStyle, std::map<SKILLTYPE, std::vector<int>>> baseskillIDs;
};

} // namespace NuroGame
