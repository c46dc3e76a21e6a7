#pragma once
#include <functional>
#include <vector>

namespace host {
class Image;
class Text;
} // namespace host

namespace NuroGame {

struct ItemObj;

// What granting and the drop roll reach in modules owned elsewhere (heroes, practice, stamina, equipment,
// scrolls, stage progress, the item icons). Their owners fill these in when their module is created; an
// empty hook is a neutral answer: nothing granted, nothing owned, no stage level, the id unchanged.
struct ItemEnvironment {
    // ---- granting
    std::function<int()> currentHero;                               // HerosModule.GetCurrentHero (creature id)
    std::function<void(int hero, int amount)> gainExp;              // HerosModule.GainExp
    std::function<void(int amount)> addPractice;                    // PlayerModule.AddPractice
    std::function<void(int amount)> addPP;                          // PPModule.AddOnePP, over the cap allowed
    std::function<void(int creatureId)> buyHero;                    // HerosModule.buy_hero (owned: no change)
    std::function<void(int equipId)> lightEquip;                    // EquipModule.Light (owned and new alike)
    std::function<void(int scrollId)> scrollPushed;                 // ScrollModule.GetScrollPushed
    std::function<void(int materialId, int amount)> scrollToEnergy; // ScrollModule.ToEnergy
    // ---- rolling
    std::function<int()> dropWeaponLevel;                               // LevelModule.DropWeaponLevel
    std::function<std::vector<int>(int group, int count)> getEquipList; // ToolsInGame.GetEquipList
    std::function<bool(int equipId)> haveEquip;                         // EquipModule.Have
    std::function<int(int materialId)> finalMaterialID;                 // ScrollModule.GetFinalMaterialID
    // The draws of a roll: [min, max) and a weighted index. Empty: the time-seeded FrameTools draws.
    // Tests put seeded generators here so a roll can be checked.
    std::function<int(int min, int max)> randomInt;
    std::function<int(const std::vector<float> &weights)> randPick;
    // ---- icons of the object types (weapon and material: the bag's item icons; equipment; scroll)
    std::function<void(const ItemObj &, host::Image *, host::Text *, int slot)> weaponIcon;
    std::function<void(const ItemObj &, host::Image *, host::Text *, int slot)> materialIcon;
    std::function<void(const ItemObj &, host::Image *, host::Text *, int slot)> equipIcon;
    std::function<void(const ItemObj &, host::Image *, host::Text *, int slot)> scrollIcon;

    static ItemEnvironment &Current();
    // Back to all-empty (tests).
    static void Reset();

    // The draws above, falling back to FrameTools.
    int RandomInt(int min, int max) const;
    int RandPick(const std::vector<float> &weights) const;
};

} // namespace NuroGame
