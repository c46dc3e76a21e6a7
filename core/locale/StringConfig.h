/*
 * Holds literal texts as compile-time constants, so that a misspelt name fails to compile where a
 * misspelt string would not. A key goes whole to the language table, and the placeholders are
 * filled in the text that comes back. LocalModule returns a key without a row unchanged, so the
 * key itself can reach the screen. Several names share one key and therefore one translation.
 * StateDesc stands apart: it is read by position, so its order is tied to the numbering of the
 * load states, and the size of AllKeys covers the single constants without StateDesc's entries.
 */
#pragma once
#include <array>
#include <string_view>

namespace NuroGame {

// Localisation keys that several windows share, and the texts of the start-up states. The keys with "{0}" and
// further placeholders are format texts once translated.
class StringConfig {
public:
    // The braces belong to the key, so the lookup has to come before the formatting. Filling in 3
    // first would ask the table for "exptimesleft3", which is a different key from
    // "exptimesleft{0}".
    static constexpr const char *StageExpStartBtn = "exptimesleft{0}";
    static constexpr const char *StageMoneyStartBtn = "moneytimesleft{0}";
    static constexpr const char *StageTowerStartBtn = "towertimesleft{0}";
    static constexpr const char *ResultFrame_Title_Pass = "vitcory";
    static constexpr const char *ResultFrame_Title_Fail = "fail";
    // Both back texts use the key "OK", so one table row translates both; giving them different
    // wording needs a second key here as well as a second row.
    static constexpr const char *ResultFrame_Back_Text1 = "OK";
    static constexpr const char *ResultFrame_Back_Text2 = "OK";
    static constexpr const char *PracticeFrame_Bottom_Title = "elf level:{0}";
    // Differs from the key above by the trailing "max" alone, and takes the same single argument.
    static constexpr const char *PracticeFrame_Bottom_Title_Max = "elf level:{0}max";
    // The percent sign stands outside the placeholder, so the argument is the bare percent number:
    // 15 put into this text gives "weapon_atk_up15%".
    static constexpr const char *PracticeFrame_Bottom_Subtitle = "weapon_atk_up{0}%";
    // The key "tips" also serves Tips_Title, MonthlyBuyTipsTitle and StateTipsTitle, so a change
    // to its row shows in four places.
    static constexpr const char *TipsFrameLeft_Title = "tips";
    static constexpr const char *TipsFrameLeft_Text = "not_yet";
    static constexpr const char *ExpressFull = "expresser_full";
    static constexpr const char *GetExpress = "get_express";
    static constexpr const char *ExpStartLevel = "{0}to_open";
    static constexpr const char *Tips_Title = "tips";
    static constexpr const char *Tips_Text_NoDiamond = "no_diamond";
    static constexpr const char *Tips_Text_NoGold = "no_gold";
    static constexpr const char *Tips_Text_NoCrystal = "no_crystal";
    static constexpr const char *Tips_Text_NoPP = "no_cat_food";
    static constexpr const char *Tips_Text_NoDice = "no_dice";
    static constexpr const char *Tips_Text_Red = "no_red_stone";
    // Same key as Tips_Text_NoEnoughAd below; the two names cannot be told apart by their text.
    static constexpr const char *Tips_Text_Noad = "no_enough_ad";
    static constexpr const char *Tips_Text_NoTalentExp = "no_talent_exp";
    static constexpr const char *Tips_Text_NoNoad = "no_voucher";
    static constexpr const char *Tips_Text_NoStone = "no_enough_stone";
    static constexpr const char *Tips_Text_NoLevel = "no_level";
    static constexpr const char *Tips_Text_NoCount = "no_time";
    static constexpr const char *Tips_Text_NoEnoughAd = "no_enough_ad";
    static constexpr const char *Tips_Text_NoEnoughTvAd = "no_tv_ad";
    static constexpr const char *Tips_Text_NoEnoughDailyCountAd = "no_dailycount_tv_ad";
    static constexpr const char *Tips_Text_StoreNoPrepared = "shop_not_ready";
    static constexpr const char *Tips_Text_MainBoxFull = "box_max_level";
    static constexpr const char *Tips_Text_PPMaxFull = "ppmax_max_level";
    static constexpr const char *Tips_Text_HaveBought = "have_bought";
    static constexpr const char *Tips_Text_Escape = "quit_game";
    // SDK_NETWORK_ERROR_BUTTON uses this key too, so the wording has to suit both buttons.
    static constexpr const char *Tips_Button_Quit = "quit_ok";
    static constexpr const char *Tips_Button_Continue = "quit_cancel";
    static constexpr const char *Tips_Low_Version = "low_version";
    static constexpr const char *Tips_Need_Permissions = "need_permissions";
    static constexpr const char *WeaponAttrib_Ice = "ice";
    static constexpr const char *WeaponAttrib_Fire = "fire";
    static constexpr const char *WeaponAttrib_Poison = "poison";
    static constexpr const char *FightPop_kill = "{0}xkill";
    static constexpr const char *FightPop_DPS = "DPS:{0}";
    // The key is nothing but the placeholder. Without a table row the unchanged key still works as
    // a format text, and 120 comes out as plain "120".
    static constexpr const char *FightPop_DPS_Max = "{0}";
    // The leading asterisk is part of the key and has to stand in the table's key as well, or the
    // lookup misses.
    static constexpr const char *MakeweaponFrame_Tips_Success = "*probability_of_success{0}%";
    static constexpr const char *UpgradeTitleFrame_Lv = "level{0}";
    static constexpr const char *Control_Skill_Unlock = "lv.{0}unlock";
    static constexpr const char *DailyText = "left{0}today";
    static constexpr const char *DailyTextEmpty = "today_none";
    static constexpr const char *TipsDailyTextEmpty = "today_finish";
    static constexpr const char *EnergyNotfull = "not_enough";
    static constexpr const char *EnergyPush = "break";
    static constexpr const char *EnergyFinish = "break_already";
    static constexpr const char *EnergyDropInfo = "get_faqiu_info:{0}";
    // P0 is the .NET percent format: it multiplies by 100 and drops the decimals. The argument is
    // therefore a fraction, 0.5 for fifty percent, while the keys with "{0}%" take the percent
    // number itself.
    static constexpr const char *TryAgainPercent = "one_more{0:P0}";
    static constexpr const char *PracticeNewFrame_Title = "elf_level:{0}";
    // The colour tag is part of the key, so the table's key must repeat it letter for letter. A
    // translation has to carry its own tag around the placeholder if the number is to stay
    // coloured.
    static constexpr const char *PracticeNewFrame_Info = "add_weapon_akt<color=#00ff00ff>{0}%</color>.kill_to_upgrade";
    static constexpr const char *LoginHeroNew = "New";
    static constexpr const char *LoginHeroTomorrow = "get_tomorrow";
    static constexpr const char *MainBoxReady = "get_weapon_box";
    static constexpr const char *MainBoxItemFullLevel = "box_level_max";
    static constexpr const char *DailyTvTitle1 = "today_watch_tv{0}";
    // The title and the button below share "tomorrow_try" and so read the same in every language.
    static constexpr const char *DailyTvTitle2 = "tomorrow_try";
    static constexpr const char *DailyTvButtonText = "tomorrow_try";
    static constexpr const char *WaitNextVersion = "coming_soon";
    static constexpr const char *HeroCheckinDay = "sign{0}day";
    static constexpr const char *BuyInStore = "buy_in_store";
    // Takes five arguments, and the two "\n" are real line breaks in the key, not a backslash and
    // a letter. The first character is the full-width colon, not the ASCII one, so the table must
    // hold the same character. With A, 2, 4, B and C the first line reads "：A(2/4)", and B and C
    // follow on lines of their own.
    static constexpr const char *SuitDesc = "：{0}({1}/{2})\n{3}\n{4}";
    static constexpr const char *GetItemNext = "next";
    static constexpr const char *GetItemClose = "close";
    static constexpr const char *NewBoxTitle = "get_item";
    static constexpr const char *NewBoxTotalTitle = "get_item_total";
    static constexpr const char *NoticeBoardNone = "no_announcement";
    // "receive" is also the key of MonthlyGet and CheckinGet, so the three button texts change
    // together.
    static constexpr const char *PostButtonTextWithDropID = "receive";
    static constexpr const char *PostButtonTextWithNoDropID = "got_it";
    static constexpr const char *PostHaveDelete = "e-mail_deleted";
    static constexpr const char *MaxLevelTips = "max_level_to{0}";
    static constexpr const char *MaxStarTips = "max_monster_star_to{0}";
    static constexpr const char *StoneStarTips = "monster_star{0}";
    static constexpr const char *StoneStoneTips = "repair_stone{0}";
    static constexpr const char *NoadText = "voucher_left{0}";
    static constexpr const char *Add5PPText = "add_5PP_left{0}";
    // BloodbarText, Tower_Select_BossLv, Topn_RoleLv and Topn_Talent_Lv repeat this key.
    // Control_Skill_Unlock begins with a small "lv.", and since the table compares keys exactly,
    // letter case decides which row is found.
    static constexpr const char *LvText = "Lv.{0}";
    static constexpr const char *TopbarHeadIconLvText = "Pow.{0}";
    static constexpr const char *BloodbarText = "Lv.{0}";
    static constexpr const char *FirstRechargeTag = "first_charge_text";
    static constexpr const char *MonthlyTips = "accumulative_{0}_days_reward";
    static constexpr const char *MonthlyGet = "receive";
    // Shared with CheckinGot; the counterpart "receive" is a separate key, one letter shorter.
    static constexpr const char *MonthlyHaveGet = "received";
    static constexpr const char *MonthlyBuyTipsTitle = "tips";
    static constexpr const char *MonthlyBuyTipsText = "receive_remaining";
    static constexpr const char *CheckinGot = "received";
    static constexpr const char *CheckinGet = "receive";
    static constexpr const char *CheckinNotReady = "check_in_to_get";
    static constexpr const char *StateTipsTitle = "tips";
    // SyncButtonRetry has the same key, so both retry texts come from one row.
    static constexpr const char *StateTipsRetry = "retry";
    static constexpr const char *SyncTitleError = "error";
    static constexpr const char *SyncTitleNotice = "notice";
    static constexpr const char *SyncButtonRetry = "retry";
    static constexpr const char *SyncButtonGiveup = "break_off";
    static constexpr const char *SyncErrorGiftGot = "code_received";
    static constexpr const char *SyncErrorInput = "code_input_error";
    static constexpr const char *SyncErrorCannotGet = "no_eligible";
    static constexpr const char *SyncErrorServerClosed = "server_down";
    static constexpr const char *SyncErrorInviteUsed = "code_used";
    // The capital letter counts: "invalid_code" would be another key and would miss this row.
    static constexpr const char *SyncErrorInviteError = "Invalid_code";
    static constexpr const char *SyncErrorAnotherDevice = "relog";
    static constexpr const char *PrivateNeeded = "privacy_policy_error";
    static constexpr const char *Buying = "buying";
    static constexpr const char *logining = "";
    static constexpr const char *Update_Title = "system_tips";
    static constexpr const char *Update_Text = "new_version";
    static constexpr const char *Update_Quit = "log_quit";
    static constexpr const char *Update_Update = "update";
    static constexpr const char *Update_Continue = "continue_game";
    // The same key as StateDesc[4], so this text and that load state always show the same message.
    static constexpr const char *SDK_NETWORK_ERROR_TEXT = "get_game_config_wrong_network";
    static constexpr const char *SDK_NETWORK_ERROR_BUTTON = "quit_ok";
    static constexpr const char *Tower_Title_Success = "level_complete";
    static constexpr const char *Tower_Title_Finish = "level_over";
    static constexpr const char *Tower_History_Highscore = "history_high_score:{0}";
    static constexpr const char *Tower_Select_BossLv = "Lv.{0}";
    static constexpr const char *Tower_Select_BossName = "today_Boss:{0}";
    static constexpr const char *Tower_Go = "go";
    static constexpr const char *Tower_Full = "no_time_left";
    static constexpr const char *Tower_Free = "tower_free";
    static constexpr const char *Tower_MonthlyFree = "monthvip_get_1";
    // The number sits in the middle of the text. A translation may move "{0}" to wherever its
    // grammar needs it, because the placeholder is found by its index and not by its position.
    static constexpr const char *Tower_TitleTipsSubtitle = "the{0}wave";
    static constexpr const char *Tower_RankText = "over{0}%player";
    static constexpr const char *InputNameError = "name_not_pass";
    static constexpr const char *InputNameLong = "name_too_long";
    static constexpr const char *Topn_RoleLv = "Lv.{0}";
    static constexpr const char *Topn_Talent_Lv = "Lv.{0}";
    static constexpr const char *Topn_RankTitle = "Rank{0}";
    static constexpr const char *Topn_Lastweek_Title = "lastweektitle";
    static constexpr const char *Topn_Lastweek_Tips = "lastweektips";
    static constexpr const char *Topn_Realtime_Title = "realtimetitle";
    static constexpr const char *Topn_Realtime_Tips = "realtimetips";
    static constexpr const char *MainBoxTitle = "home_main_box";
    static constexpr const char *MainBoxNoAd = "Ad_not_yet";
    static constexpr const char *NetworkText = "Network_Needed";
    static constexpr const char *Left_Point = "talent_left_point";
    static constexpr const char *Tip_Low_Exp = "talent_tip_low_exp";
    static constexpr const char *Tip_Hero_Max_Lv = "talent_tip_hero_max_lv";
    static constexpr const char *Desc_Lv_Color = "talent_desc_lv_Color";
    static constexpr const char *Desc_Not_LevelUp = "talent_desc_not_levelup";
    static constexpr const char *Desc_This_Level = "talent_desc_this_level";
    static constexpr const char *Desc_Next_Need = "talent_desc_next_need";
    static constexpr const char *Desc_Next_Level = "talent_desc_next_level";
    // The "1-" is fixed text and the argument is the upper end alone: 8 gives "1-8box_get".
    static constexpr const char *TowerBeginBoxDesc = "1-{0}box_get";
    static constexpr const char *FreeRedNum = "red_stonex{0}";
    static constexpr const char *MoneyResetMainBox = "money_reset_mainbox";
    static constexpr const char *Lv7PlusTipTitle = "lv_7_plus_tip_title";
    static constexpr const char *Tips8StarsOk = "tips_8stars_ok";
    static constexpr const char *Tips8StarsCancel = "tips_8stars_cancel";

    // One key per load state of the version chain, indexed by the state's value (0 to 11).
    static constexpr std::array<const char *, 12> StateDesc = {"getting_ip",
                                                               "get_ip_wrong_network",
                                                               "get_ip_wrong2",
                                                               "get_game_config",
                                                               "get_game_config_wrong_network",
                                                               "get_game_config_wrong",
                                                               "version_low",
                                                               "get_gonggao",
                                                               "get_gonggao_wrong_network",
                                                               "get_gonggao_wrong",
                                                               "get_gonggao_1",
                                                               "get_gonggao_2"};

    // Pairs a constant's name with its key so that a check can report which constant lacks a row.
    // Both pointers refer to string literals, which live as long as the program, so copies of an
    // entry stay valid and nothing has to be freed.
    struct Constant {
        // The identifier as text. C++ does not derive it from the constant, so renaming a constant
        // means changing its entry too.
        const char *name;
        // Compare it by content, for example through std::string_view; == on two const char
        // pointers compares addresses, and equal keys need not share one.
        const char *key;
    };
    // Every key constant above, name and key, in declared order (the content check walks it).
    static const std::array<Constant, 156> &AllKeys();
};

} // namespace NuroGame
