/*
 * Gives both ends of a text-keyed link, such as saver and loader or sender and listener, one
 * member to share, so that the texts cannot drift apart. The members are static and are used
 * without an instance. VersionLanguage is a single inline variable shared by every source file and
 * begins as CN. The texts are plain character pointers, so == between two of them compares
 * addresses; compare the contents, for example through std::string.
 */
#pragma once
#include <cstdint>

#include "framework/LANGUAGE.h"

// Texts and numbers shared across the game: preference and daily-store keys, message routes, scene
// names, dialog template paths and item ids. Read-only except VersionLanguage.
struct Constant {
    // The build's language; set only by the start scene's language choice.
    static inline Vorn::Settings::LANGUAGE VersionLanguage = Vorn::Settings::LANGUAGE::CN;

    // --- preference-store keys: the chosen language's name; the saved player model; the backup save
    // file's name (".bat" is added); the test tool's simulated offline time; a generated device id for
    // when the SDK gives none
    static constexpr const char* KEY_VERSION_LANGUARE = "KEY_VERSION_LANGUARE";
    // The text carries an extra "_MANTIS" that the member name lacks. Use the member rather than
    // typing its name as a key, or the lookup goes to a different entry.
    static constexpr const char* KEY_USER_SAVE_DATA = "KEY_USER_SAVE_DATA_MANTIS";
    // With the ending added, the file is KEY_USER_SAVE_DATA_BACKUP.bat, so changing this text also
    // changes which file is meant.
    static constexpr const char* KEY_USER_SAVE_DATA_BACKUP = "KEY_USER_SAVE_DATA_BACKUP";
    static constexpr const char* KEY_GM_OFFLINE_TIME = "KEY_GM_OFFLINE_TIME";
    // The text has to stay the same between runs; under a new key an id generated earlier would
    // not be found.
    static constexpr const char* KEY_FAKE_DEVICE_ID = "KEY_FAKE_DEVICE_ID";

    // --- daily-store keys, cleared each new day
    static constexpr const char* KEY_DAY_LOTTERY = "KEY_DAY_LOTTERY";
    // As with the other daily keys, the text repeats the member name, and each text must be unique
    // within the store or two features would share one value.
    static constexpr const char* KEY_SHOW_FIVE_STAR = "KEY_SHOW_FIVE_STAR";
    static constexpr const char* KEY_SIGN_IN = "KEY_SIGN_IN";
    static constexpr const char* KEY_7_DAY_CHALLENGE_TASK = "KEY_7_DAY_CHALLENGE_TASK";
    // Gold, diamond and exp have a key each, so a value stored for one leaves the other two alone.
    static constexpr const char* KEY_GOLD_ENOUGH_ADS_TIMES = "KEY_GOLD_ENOUGH_ADS_TIMES";
    static constexpr const char* KEY_DIAMOND_ENOUGH_ADS_TIMES = "KEY_DIAMOND_ENOUGH_ADS_TIMES";
    static constexpr const char* KEY_EXP_ENOUGH_ADS_TIMES = "KEY_EXP_ENOUGH_ADS_TIMES";
    static constexpr const char* KEY_SMALL_GAME_TIMES = "KEY_SMALL_GAME_TIMES";
    static constexpr const char* KEY_HERO_MANTIS_CARD_ADS_TIMES = "KEY_HERO_MANTIS_CARD_ADS_TIMES";
    // ADMANTIS is part of both the name and the text; the key has to be used in full.
    static constexpr const char* KEY_MANTIS_HANDBOOK_ADMANTIS_ADS_TIMES =
        "KEY_MANTIS_HANDBOOK_ADMANTIS_ADS_TIMES";
    static constexpr const char* KEY_BREED_HELPER_ADS_TIMES = "KEY_BREED_HELPER_ADS_TIMES";
    // Spelt SPECIMENT in the name and the text alike. Correcting the text would leave the value
    // stored under the old key unread.
    static constexpr const char* KEY_SPECIMENT_ADS_TIMES = "KEY_SPECIMENT_ADS_TIMES";
    static constexpr const char* KEY_SKIP_BREED_EGG_ADS_TIMES = "KEY_SKIP_BREED_EGG_ADS_TIMES";

    // --- message routes (the text equals the name, except the alias noted)
    static constexpr const char* MSG_SAVE_DATA = "MSG_SAVE_DATA";
    // This text begins with the whole of MSG_SAVE_DATA, so routes must be told apart by the full
    // text and not by a prefix. A new route also needs a text used neither here nor in
    // CommonEventType, whose routes go over the same bus.
    static constexpr const char* MSG_SAVE_DATA_BACKUP = "MSG_SAVE_DATA_BACKUP";
    static constexpr const char* MSG_CHANGE_LANGUAGE = "MSG_CHANGE_LANGUAGE";
    static constexpr const char* MSG_SHAKE_SCREEN = "MSG_SHAKE_SCREEN";
    static constexpr const char* MSG_UPDATE_PROPS = "MSG_UPDATE_PROPS";
    static constexpr const char* MSG_UPDATE_HANDBOOK =
        "MSG_NOTIFY_REFRESH_MAIN_TASK";  // one route with MSG_NOTIFY_REFRESH_MAIN_TASK
    static constexpr const char* MSG_UPDATE_REFRESH_MANTISCOUNT = "MSG_UPDATE_REFRESH_MANTISCOUNT";
    // Opening and closing are separate routes, so a listener that needs both has to register for
    // both.
    static constexpr const char* MSG_NOTIFY_OPEN_DIALOG = "MSG_NOTIFY_OPEN_DIALOG";
    static constexpr const char* MSG_NOTIFY_CLOSE_DIALOG = "MSG_NOTIFY_CLOSE_DIALOG";
    static constexpr const char* MSG_NOTIFY_EXEC_TASK = "MSG_NOTIFY_EXEC_TASK";
    // MSG_UPDATE_HANDBOOK holds this same text. Changing it here alone would split the shared
    // route in two, and registering one handler under both names registers it twice for one text.
    static constexpr const char* MSG_NOTIFY_REFRESH_MAIN_TASK = "MSG_NOTIFY_REFRESH_MAIN_TASK";
    static constexpr const char* MSG_NOTIFY_REFRESH_TABREDOBJ_SEVENTASK =
        "MSG_NOTIFY_REFRESH_TABREDOBJ_SEVENTASK";
    static constexpr const char* MSG_NOTIFY_ADD_MANTIS_TO_BREED_AREA = "MSG_NOTIFY_ADD_MANTIS_TO_BREED_AREA";
    static constexpr const char* MSG_NOTIFY_REMOVE_MANTIS = "MSG_NOTIFY_REMOVE_MANTIS";
    // The spelling CHAPTRT is in the name and the text; a search for CHAPTER does not find this
    // route.
    static constexpr const char* MSG_NOTIFY_REFRESH_CHAPTRTMANTIS = "MSG_NOTIFY_REFRESH_CHAPTRTMANTIS";
    static constexpr const char* MSG_NOTIFY_REFRESH_UPENVIRONMENTUP = "MSG_NOTIFY_REFRESH_UPENVIRONMENTUP";
    static constexpr const char* MSG_NOTIFY_REFRESH_HANDBOOKITEMS = "MSG_NOTIFY_REFRESH_HANDBOOKITEMS";
    // Separate from the CHAPTRTMANTIS route above; a message on one does not arrive on the other.
    static constexpr const char* MSG_NOTIFY_REFRESH_CHAPTER = "MSG_NOTIFY_REFRESH_CHAPTER";
    static constexpr const char* MSG_NOTIFY_REFRESH_MANTISLISTS = "MSG_NOTIFY_REFRESH_MANTISLISTS";
    // Written without an underscore after REFRESH, unlike its neighbours, so a search for REFRESH_
    // misses it.
    static constexpr const char* MSG_NOTIFY_REFRESHUNLOCKSTATE = "MSG_NOTIFY_REFRESHUNLOCKSTATE";
    static constexpr const char* MSG_NOTIFY_REFRESH_BREEDGOLD = "MSG_NOTIFY_REFRESH_BREEDGOLD";
    static constexpr const char* MSG_NOTIFY_UPDATE_MANTIS = "MSG_NOTIFY_UPDATE_MANTIS";
    static constexpr const char* MSG_NOTIFY_EXEC_TRAIN_EVENT = "MSG_NOTIFY_EXEC_TRAIN_EVENT";
    // PLAT is the spelling in both the name and the text.
    static constexpr const char* MSG_NOTIFY_PLAT_ANIM_STATUE = "MSG_NOTIFY_PLAT_ANIM_STATUE";
    static constexpr const char* MSG_NOTIFY_REFRESH_STATUE = "MSG_NOTIFY_REFRESH_STATUE";
    // Shares its ending with the CLOSE route below; only the verb tells the two apart.
    static constexpr const char* MSG_NOTIFY_REFRESH_BATTLEMANTISMSG = "MSG_NOTIFY_REFRESH_BATTLEMANTISMSG";
    static constexpr const char* MSG_NOTIFY_CLOSE_BATTLEMANTISMSG = "MSG_NOTIFY_CLOSE_BATTLEMANTISMSG";
    static constexpr const char* MSG_NOTIFY_SHOW_BREED_GUIDE_TIP = "MSG_NOTIFY_SHOW_BREED_GUIDE_TIP";
    static constexpr const char* MSG_NOTIFY_SHOW_SELL_GUIDE_TIP = "MSG_NOTIFY_SHOW_SELL_GUIDE_TIP";
    static constexpr const char* MSG_NOTIFY_IN_BREEDTREE = "MSG_NOTIFY_IN_BREEDTREE";
    // Spelt NOTIGY in the name and the text, so a search for MSG_NOTIFY_ passes over this route.
    static constexpr const char* MSG_NOTIGY_IN_BREEDHOLE = "MSG_NOTIGY_IN_BREEDHOLE";
    static constexpr const char* MSG_CLEAR_BREED_CD = "MSG_CLEAR_BREED_CD";
    static constexpr const char* MSG_REFRESH_SCENE_UI = "MSG_REFRESH_SCENE_UI";
    static constexpr const char* MSG_NOTIFY_ADD_HERO_MANTIS = "MSG_NOTIFY_ADD_HERO_MANTIS";
    static constexpr const char* MSG_NOTIFY_HEIGHT_SHOWDIAMONDGOD = "MSG_NOTIFY_HEIGHT_SHOWDIAMONDGOD";
    // The text reads HIDEIAMONDGOD, one D short of matching the SHOWDIAMONDGOD route above. Build
    // neither name from the other by swapping the verb.
    static constexpr const char* MSG_NOTIFY_HEIGHT_HIDEIAMONDGOD = "MSG_NOTIFY_HEIGHT_HIDEIAMONDGOD";
    static constexpr const char* MSG_NOTIFY_REFRESH_DIAMONDGOD_DRAWCARD =
        "MSG_NOTIFY_REFRESH_DIAMONDGOD_DRAWCARD";
    static constexpr const char* MSG_NOTIFY_REFRESH_DOWNCARD_MARK = "MSG_NOTIFY_REFRESH_DOWNCARD_MARK";
    // Ends in WAREHORSE, as the egg-fly route at the end of this block does; the two are still
    // separate routes.
    static constexpr const char* MSG_NOTIFY_EGG_ENTRY_WAREHORSE = "MSG_NOTIFY_EGG_ENTRY_WAREHORSE";
    static constexpr const char* MSG_NOTIFY_TIP_MANTIS_COUNT_IS_MAX = "MSG_NOTIFY_TIP_MANTIS_COUNT_IS_MAX";
    // BATTLESCNE is the spelling on both sides, so a search for BATTLESCENE does not find it.
    static constexpr const char* MSG_NOTIFY_REFRESH_REMAIN_BATTLESCNE =
        "MSG_NOTIFY_REFRESH_REMAIN_BATTLESCNE";
    static constexpr const char* MSG_NOTIFY_PLAY_EGG_FLY_WAREHORSE = "MSG_NOTIFY_PLAY_EGG_FLY_WAREHORSE";

    // --- scene names
    static constexpr const char* StartScene = "StartScene";
    // Each scene text equals its member name, letter case included; renaming a scene means
    // changing the text here as well.
    static constexpr const char* MainScene = "MainScene";
    static constexpr const char* BattleScene = "BattleScene";
    static constexpr const char* PkScene = "PkScene";
    static constexpr const char* TestScene = "TestScene";
    // The farm code also has a class called BreedScene. Written as Constant::BreedScene this is
    // the scene's name as text, while the bare name outside this struct means the class.
    static constexpr const char* BreedScene = "BreedScene";

    // --- dialog template paths; the member name is the dialog's class name
    static constexpr const char* GMPropsListDialog = "Dialog/GMTool/GMPropsListDialog.prefab";
    // The file name in each path is the member name plus ".prefab", but the folder follows no
    // fixed rule: here it is FiveStarAppraise, without "Dialog". A path therefore cannot be worked
    // out from the class name and has to be listed.
    static constexpr const char* FiveStarAppraiseDialog =
        "Dialog/FiveStarAppraise/FiveStarAppraiseDialog.prefab";
    static constexpr const char* AppraiseDialog = "Dialog/FiveStarAppraise/AppraiseDialog.prefab";
    static constexpr const char* SuitableAgeDialog = "Dialog/SuitableAge/SuitableAgeDialog.prefab";
    static constexpr const char* MyMantisDialog = "Dialog/MyMantis/MyMantisDialog.prefab";
    // The Common folder holds many dialogs, so the folder alone does not identify one.
    static constexpr const char* ShowRewardPropsDialog = "Dialog/Common/ShowRewardPropsDialog.prefab";
    static constexpr const char* ShowRewardMantisDialog = "Dialog/Common/ShowRewardMantisDialog.prefab";
    static constexpr const char* MantisMsgDialog = "Dialog/Common/MantisMsgDialog.prefab";
    static constexpr const char* PropMsgDialog = "Dialog/Common/PropMsgDialog.prefab";
    static constexpr const char* PropNoEnoughDialog = "Dialog/Common/PropNoEnoughDialog.prefab";
    static constexpr const char* QualificationDescriptionDialog =
        "Dialog/Common/QualificationDescriptionDialog.prefab";
    static constexpr const char* MantisHeroMsgDialog = "Dialog/Common/MantisHeroMsgDialog.prefab";
    static constexpr const char* HeroMantisUpStarDialog = "Dialog/Common/HeroMantisUpStarDialog.prefab";
    static constexpr const char* AdTipOpenDialog = "Dialog/Common/AdTipOpenDialog.prefab";
    static constexpr const char* CommonAdPopDialog = "Dialog/Common/CommonAdPopDialog.prefab";
    static constexpr const char* SellMantisTipDialog = "Dialog/Common/SellMantisTipDialog.prefab";
    static constexpr const char* QuickSellDialog = "Dialog/Common/QuickSellDialog.prefab";
    static constexpr const char* CocoonBreakDialog = "Dialog/CocoonBreakDialog/CocoonBreakDialog.prefab";
    // Three handbook dialogs share this folder: the part, the info and the handbook itself.
    static constexpr const char* MantisHandbookPartDialog =
        "Dialog/MantisHandbook/MantisHandbookPartDialog.prefab";
    static constexpr const char* MantisHandbookInfoDialog =
        "Dialog/MantisHandbook/MantisHandbookInfoDialog.prefab";
    static constexpr const char* MantisHandbookDialog = "Dialog/MantisHandbook/MantisHandbookDialog.prefab";
    static constexpr const char* HangUpDialog = "Dialog/HangUpDialog/HangUpDialog.prefab";
    static constexpr const char* MainQuestDialog = "Dialog/MainQuest/MainQuestDialog.prefab";
    // UP is in capitals in the folder and the file name; on a file system that minds letter case
    // the path must keep it so.
    static constexpr const char* EnvironmentalUPDialog =
        "Dialog/EnvironmentalUP/EnvironmentalUPDialog.prefab";
    static constexpr const char* ChapterMsgDialog = "Dialog/ChapterMsgDialog/ChapterMsgDialog.prefab";
    static constexpr const char* ChapterEndDialog = "Dialog/ChapterEndDialog/ChapterEndDialog.prefab";
    static constexpr const char* SkillMsgDialog = "Dialog/SkillMsgDialog/SkillMsgDialog.prefab";
    static constexpr const char* ChapterMantisDialog =
        "Dialog/ChapterMantisDialog/ChapterMantisDialog.prefab";
    // The folder is SevenChallenge although the dialog is SevenDayTaskDialog.
    static constexpr const char* SevenDayTaskDialog = "Dialog/SevenChallenge/SevenDayTaskDialog.prefab";
    static constexpr const char* SignInDialog = "Dialog/SignIn/SignInDialog.prefab";
    static constexpr const char* SettingDialog = "Dialog/SettingDialog/SettingDialog.prefab";
    static constexpr const char* CrazyMutationDialog =
        "Dialog/CrazyMutationDialog/CrazyMutationDialog.prefab";
    static constexpr const char* WindfallOfFortuneDialog =
        "Dialog/WindfallOfFortune/WindfallOfFortuneDialog.prefab";
    static constexpr const char* EventDialog = "Dialog/EventDialog/EventDialog.prefab";
    // Lies in the EventDialog folder, together with the two UpMantis dialogs below.
    static constexpr const char* ThrowMantisTalentDialog =
        "Dialog/EventDialog/ThrowMantisTalentDialog.prefab";
    static constexpr const char* UpMantisTalentDialog = "Dialog/EventDialog/UpMantisTalentDialog.prefab";
    static constexpr const char* UpMantisQualificationDialog =
        "Dialog/EventDialog/UpMantisQualificationDialog.prefab";
    static constexpr const char* AchievementDialog = "Dialog/Achievement/AchievementDialog.prefab";
    // Carrer is the spelling of the member, the folder and the file, so a change has to cover all
    // three.
    static constexpr const char* MantisCarrerDialog = "Dialog/MantisCarrerDialog/MantisCarrerDialog.prefab";
    static constexpr const char* StableBreedMsgDialog =
        "Dialog/StableBreedMsgDialog/StableBreedMsgDialog.prefab";
    static constexpr const char* NewGetMantisDialog = "Dialog/NewGetMantisDialog/NewGetMantisDialog.prefab";
    static constexpr const char* ObtainStatueDialog = "Dialog/ObtainStatueDialog/ObtainStatueDialog.prefab";
    static constexpr const char* BattleMantisMsgDialog =
        "Dialog/BattleMantisMsgDialog/BattleMantisMsgDialog.prefab";
    static constexpr const char* ChapterMapDialog = "Dialog/ChapterMapDialog/ChapterMapDialog.prefab";
    static constexpr const char* MantisStatusMsgDialog =
        "Dialog/MantisStatusMsgDialog/MantisStatusMsgDialog.prefab";
    static constexpr const char* TalentCanteenMsgDialog =
        "Dialog/TalentCanteenDialog/TalentCanteenMsgDialog.prefab";
    static constexpr const char* TalentCanteenDialog =
        "Dialog/TalentCanteenDialog/TalentCanteenDialog.prefab";
    // Found under TalentCanteenDialog, not in a folder of its own name.
    static constexpr const char* TalentDevouringDialog =
        "Dialog/TalentCanteenDialog/TalentDevouringDialog.prefab";
    static constexpr const char* MantisSpecimenDialog =
        "Dialog/MantisSpecimenDialog/MantisSpecimenDialog.prefab";
    static constexpr const char* MantisSpecimenDoingDialog =
        "Dialog/MantisSpecimenDialog/MantisSpecimenDoingDialog.prefab";
    // This group has three spellings: Specimen in the folder and two members, Sepciment here and
    // Speciment in the next one. Each path must match its template's actual file name, so copy
    // them rather than retype them.
    static constexpr const char* MantisSepcimentMakeFinishedDialog =
        "Dialog/MantisSpecimenDialog/MantisSepcimentMakeFinishedDialog.prefab";
    static constexpr const char* MantisSpecimentSuccessDialog =
        "Dialog/MantisSpecimenDialog/MantisSpecimentSuccessDialog.prefab";
    static constexpr const char* TalentEnhancementDialog =
        "Dialog/TalentEnhancementDialog/TalentEnhancementDialog.prefab";
    // Shares the folder of TalentEnhancementDialog.
    static constexpr const char* TalentAbandonmentDialog =
        "Dialog/TalentEnhancementDialog/TalentAbandonmentDialog.prefab";
    // The folder is MyMantisHeroDialog, while the file has no My.
    static constexpr const char* MantisHeroDialog = "Dialog/MyMantisHeroDialog/MantisHeroDialog.prefab";
    static constexpr const char* SanYuanGuiDongDialog =
        "Dialog/SanYuanGuiDongDialog/SanYuanGuiDongDialog.prefab";
    static constexpr const char* MainSkillMsgDialog = "Dialog/MainSkillMsgDialog/MainSkillMsgDialog.prefab";
    static constexpr const char* DrawCardDialog = "Dialog/DrawCardDialog/DrawCardDialog.prefab";
    static constexpr const char* DrawCardMsgDialog = "Dialog/DrawCardDialog/DrawCardMsgDialog.prefab";
    // The folder here is plain Market, and OneByOne below follows the same short form.
    static constexpr const char* MarketDialog = "Dialog/Market/MarketDialog.prefab";
    static constexpr const char* OneByOneDialog = "Dialog/OneByOne/OneByOneDialog.prefab";
    static constexpr const char* NewListDialog = "Dialog/NewListDialog/NewListDialog.prefab";
    static constexpr const char* AutoBreedEggDialog = "Dialog/AutoBreedEggDialog/AutoBreedEggDialog.prefab";
    static constexpr const char* UnlockHeroMantisTipDialog =
        "Dialog/UnlockHeroMantisTipDialog/UnlockHeroMantisTipDialog.prefab";
    static constexpr const char* UnlockOneByOneDialog =
        "Dialog/UnlockOneByOneDialog/UnlockOneByOneDialog.prefab";

    // --- item ids and other values
    static constexpr const char* MantisName = "螳螂";
    // The item id is the bare word "Gold"; the _ID ending belongs to the member name only.
    static constexpr const char* Gold_ID = "Gold";
    static constexpr const char* Diamond_ID = "Diamond";
    // An id of its own, not a variant of Diamond_ID: the texts "Diamond" and "Diamond_God" must be
    // compared whole, since one begins with the other.
    static constexpr const char* Diamond_God = "Diamond_God";
    static constexpr const char* MantisSoul_ID = "MantisSoul";
    static constexpr const char* Exp_ID = "Exp";
    // The underscore is already included, so an ending such as 12 gives "Shard_12".
    static constexpr const char* Statue_Shard_ID = "Shard_";  // prefix of the statue shard ids
    // The id cannot be guessed from the member name, and the same holds for SkipEggDownTime_ID,
    // whose text is "SkipTime".
    static constexpr const char* ChallengeTaskRewardPoint = "7DayPoint";
    static constexpr const char* SkipEggDownTime_ID = "SkipTime";
    // The one number among these values; the rest of the block is text.
    static constexpr int32_t HeroMantisMaxTalentCount = 6;
    // A pool has to be created and looked up under the same text, so both should use this member.
    static constexpr const char* ObjectPoolName_Stable_Horse_Item = "ObjectPoolName_Stable_Horse_Item";
};
