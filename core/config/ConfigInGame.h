/*
 * Gathers the constants other code reads by name, plus one scoring function. The constexpr members
 * are fixed at compile time, so a new value reaches only code that has been rebuilt. The static
 * inline members are single writable variables shared by the whole program: a write is seen by
 * every later reader, and nothing here stores it or sets it back. Some lists depend on each
 * other's length: the three caps in PPMaxCountLevels allow two raises, which is why PPLvUpArmIndex
 * has two entries.
 */
#pragma once
#include "host/codec/TimeSpan.h"

#include <string>
#include <vector>

namespace NuroGame {

// The game's fixed constants: resource paths, item and skill ids, prices, limits and tuning numbers. The few
// that are not constexpr are set once here and may be changed at run time by their users.
class ConfigInGame {
public:
    // Store product id of the main-chest level-up.
    static constexpr const char *MainBoxLevelUpItemID = "com.nurogame.tolvek.mainboxlevelup";
    // Store product id of the PP cap raise.
    static constexpr const char *PPMaxUpItemID = "com.game.vexalo.maxpp";
    // The asset paths carry no file extension. They are plain strings, so the compiler cannot
    // catch a misspelt one.
    static constexpr const char *MainBoxNPCHeadUI = "Prefabs/UI/MainBoxNPCHeadUI";
    static constexpr const char *BulletTemplatePathName = "Prefabs/Bullet/Bullet";
    static constexpr const char *ExpIconPathName = "Images/valueicon/icon_exp";
    static constexpr const char *GoldIconPathName = "Images/valueicon/gold";
    static constexpr const char *DiamondIconPathName = "Images/valueicon/diamond";
    static constexpr const char *WeaponExpIconPathName = "Images/valueicon/weaponexp";
    static constexpr const char *AdNumberIcon = "Images/valueicon/video_icon";
    static constexpr const char *DiceIcon = "Images/valueicon/random_dice";
    static constexpr const char *StoneIcon = "Images/valueicon/select_touch";
    static constexpr const char *NoadIcon = "Images/valueicon/free_quan_icon_s";
    static constexpr const char *Wall1Template = "Prefabs/MapTemplate/Wall1";
    static constexpr const char *Wall2Template = "Prefabs/MapTemplate/Wall2";
    static constexpr const char *ThumbmapIconPath = "Images/ui/thumbmap";
    // The armature name is also part of this path, so renaming the armature touches both
    // constants.
    static constexpr const char *CloudFile = "Armatures/ui_cloud_Data";
    static constexpr const char *CloudArmature = "ui_cloud";
    // These two numbers must agree with AudioModule, which tests for channel 0 and 1 by literal
    // value to pick the sound or the music switch.
    static constexpr int AudioChannel = 0;
    static constexpr int MusicChannel = 1;
    static constexpr float viewtarget_frequency = 0.05f;
    static constexpr int GoldItemQuality = 5;
    static constexpr int DiamondItemQuality = 6;
    static constexpr int IceBuffID = 2;
    static constexpr int FireBuffID = 6;
    static constexpr int PoisonBuffID = 5;
    // Zero is a real stage id here, so a plain truth test on a stage id would take the main city
    // for "no stage".
    static constexpr int MainCityStageID = 0;
    static constexpr int ParkBirth1PortolID = 6;
    static constexpr int ParkBirth2PortolID = 7;
    static constexpr int MainCityMapID = 11;
    static constexpr int BuffRankLevelNumber = 5;
    static constexpr int BodyActionRankLevelNumber = 4;
    // Seconds the level-up popup stays.
    static constexpr float UpgradeFrameShowTime = 5.0f;
    static constexpr int ReliveDiamond = 10;
    static constexpr int MAX_FIRE_DEPTH = 10;
    static constexpr int MAX_LEVEL = 50;
    static constexpr int SHOW_MORE_LEVEL = 3;
    static constexpr int StageMoneyDayCount = 2;
    static constexpr int StageExpDayCount = 2;
    static constexpr int StageTowerDayCount = 2;
    // HomeScene holds the same path as its own default for videopathname, so changing it here does
    // not change the title scene.
    static constexpr const char *startvideopname = "Videos/video1";
    static constexpr const char *video2pname = "Videos/video2";
    static constexpr int startvideo = 1;
    static constexpr int passdvideo = 1;
    // Writable at run time, unlike its neighbours; it starts at 0 in each process.
    static inline int lowlevel = 0;
    static constexpr float k_practice2atk = 0.01f;
    static constexpr float k_ai_movespeed = 0.1f;
    static constexpr float k_hp_recover = 0.005f;
    // 24 is a multiple of the 6 columns, four full rows; changing one number alone can leave a
    // partly filled last row. The same holds for the SelectMaterial pair below.
    static constexpr int BagMaterialBlank = 24;
    static constexpr int BagMaterialCol = 6;
    static constexpr int SelectMaterialBlank = 24;
    static constexpr int SelectMaterialCol = 6;
    static constexpr int ConfigID = 2;
    static constexpr int CD_Diamond_Express = 5;
    static constexpr int LowerLevelToBigExp = 2;
    static constexpr float LowerBigExp = 3.0f;
    // Being constexpr, these two flags cannot be switched while the game runs.
    static constexpr bool MustSuccess = true;
    static constexpr bool MustNext = true;
    static constexpr int relivetime = 2;
    static constexpr int TowerMaxReliveTime = 0;
    static constexpr int remaketime = 2;
    // Both names hold the same skill id, so a change to that skill affects both uses, and giving
    // one its own skill means changing just that constant.
    static constexpr int ClearRoomSkillID = 2331;
    static constexpr int ClearPassSkillID = 2331;
    static constexpr float SafeMoveSpeedUp = 1.5f;
    static constexpr int MainBoxCD = 300;
    static constexpr bool ForceChinese = false;
    static constexpr float BUY_WAITING_DURING = 30.0f;
    static constexpr float LOGIN_WAITING_DURING = 5.0f;
    static constexpr float GodSkillDelay = 0.0f;
    static constexpr int GodSkillID = 2030;
    static constexpr float GodResultDelay = 10.0f;
    static constexpr int Weapon2WeaponExpRate = 5;
    static constexpr int Weapon2GoldRate = 12;
    // The lower bound must stay at or below the upper one.
    static constexpr int TvMinDiamond = 2;
    static constexpr int TvMaxDiamond = 10;
    // Empty-slot images of the four equipment slots.
    static inline std::vector<std::string> equipemptys = {"Images/eicon/circle", "Images/eicon/hex",
                                                          "Images/eicon/square", "Images/eicon/diamond"};
    // Matches the four images in equipemptys, giving slot indexes 0 to 3 one each. Raising it
    // without adding an image would let an index run past the end of that vector.
    static constexpr int EquipIndexNum = 4;
    static constexpr int EquipBagCol = 5;
    static constexpr int EquipMaxStar = 5;
    static constexpr int EquipMaxLv = 10;
    // With both ends counted, the four Min and Max pairs cover 0 to 11 without gap or overlap: 0
    // to 3, 4 to 7, 8 to 9 and 10 to 11. Widening one range means moving all the bounds after it.
    static constexpr int NormalAttrMin = 0;
    static constexpr int NormalAttrMax = 3;
    static constexpr int SpecialAttrMin = 4;
    static constexpr int SpecialAttrMax = 7;
    static constexpr int RandAttrMin = 8;
    static constexpr int RandAttrMax = 9;
    static constexpr int SuitAttrMin = 10;
    static constexpr int SuitAttrMax = 11;
    static constexpr int MaxSuckCollisionTime = 1;
    static constexpr int SelectEquipCol = 5;
    // With 5 columns this makes six full rows.
    static constexpr int SelectEquipBlank = 30;
    static constexpr int FightShopItemNum = 3;
    // PP that a roguelike run costs.
    static constexpr int PPCost = 5;
    static constexpr int PPAdGet = 5;
    // The two colour starts below, 7 and 11, lie inside this 1 to 15 range and in rising order;
    // keep them so when the range changes.
    static constexpr int LevelStarMin = 1;
    static constexpr int LevelStarMax = 15;
    static constexpr int LevelStarRedStart = 7;
    static constexpr int LevelStarMagentaStart = 11;
    static constexpr const char *FirstRechargeTag = "Images/ui/store/st_free_bg";
    // These two drop ids can be replaced at run time, while FirstTimeDropID further down is fixed.
    static inline int VIPdropID = 90032;
    static inline int WeeklyVIPdropID = 90034;
    static constexpr int RepushCostID = 7;
    static inline host::TimeSpan order_expire_time = host::TimeSpan(0, 1, 0, 0);
    // Upper bounds of a generated weapon's attack ratio for quality 0 to 3.
    static inline std::vector<float> WeaponQuanlityPercents = {0.5f, 0.7f, 0.85f, 1.0f};
    static constexpr float AttackedInvincible = 0.1f;
    static constexpr int AccountFirstChargeRewardID = 99004;
    static constexpr float NetworkShowWaitingTime = 2.0f;
    static constexpr int FirstTimeDropID = 80006;
    static constexpr int SecondTowerCostID = 8;
    static constexpr int ThirdTowerCostID = 9;
    static constexpr float TowerTitleDuring = 1.0f;
    static constexpr int TowerBoxQuality = 1;
    static constexpr int TowerHeroLv = 15;
    // PP cap per PP-cap level.
    static inline std::vector<int> PPMaxCountLevels = {20, 30, 50};
    static constexpr int MainBoxResetCostID = 10;
    static constexpr float ScrollPushSuccessAcc = 0.02f;
    // Index of the reward display played when the PP cap is raised from level 1 and from level 2.
    static inline std::vector<int> PPLvUpArmIndex = {5, 6};
    static constexpr int FreeRedNum = 1;

    // The tower score of one enemy on a floor: a boss wave (pass 10) is worth far more than the waves before it.
    static int GetTowerOneEnimyScore(int floor, int pass);
};

} // namespace NuroGame
