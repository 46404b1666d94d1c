/*
 * Names the places in the game where a rewarded ad can be offered. A constant is meant to be
 * handed to AdManager::ShowRewardAd as adPosition, which keeps it and passes it to the show and
 * show-end events. The texts all differ, so ad_position alone tells the placements apart, and a
 * new entry must keep that. Rewording a text makes analytics see a new placement.
 */
#pragma once

// The rewarded-ad placements; each text reaches analytics as ad_position.
class DataConstant {
  public:
    static constexpr const char* AdPosition_GetMantis_GetMantis = "广告获取螳螂";
    static constexpr const char* AdPosition_AdHangUpDoubleReward = "双倍挂机奖励";
    static constexpr const char* AdPosition_Breeding_SkipTime = "虫茧跳过等待时长";
    static constexpr const char* AdPosition_Breed_AdsCrazyMutation = "虫茧疯狂变异";
    static constexpr const char* AdPosition_WindfallOfFortune = "天降横财奖励";
    static constexpr const char* AdPosition_GetEventPointCount = "获取点数广告";
    // The _IsEnough names carry texts with 不足, meaning that the item has run short.
    static constexpr const char* AdPosition_Gold_IsEnough = "金币不足";
    // Some names here begin with AdPostion_ instead of AdPosition_; callers must use the exact
    // spelling.
    static constexpr const char* AdPostion_Diamand_IsEnough = "钻石不足";
    static constexpr const char* AdPostion_Exp_IsEnough = "经验不足";
    static constexpr const char* AdPostion_MantisSoul_IsEnough = "螂魂不足";
    static constexpr const char* AdPostion_DiamondGod_IsEnough = "金树叶不足";
    static constexpr const char* AdPosition_MultGet_ChapterReward = "关卡双倍领取奖励";
    static constexpr const char* AdPosition_AdChange_Talents = "天赋强化换一批";
    static constexpr const char* AdPosition_OpenDivineCocoon = "开神虫茧广告";
    static constexpr const char* AdPosition_SpecimentMake = "开启制作台广告";
    static constexpr const char* AdPosition_Occupy_MultGet = "占领双倍领取奖励";
    static constexpr const char* AdPosition_OneByOne_MultGet = "生存试炼双倍领取奖励";
    static constexpr const char* AdPosition_SanYuan_AddCount = "三元归洞增加次数";
    static constexpr const char* AdPosition_SanYuan_Add_OpenCount = "三元归洞增加开启次数";
    static constexpr const char* AdPosition_Strength_UpLv_BreedSlot = "强化升级繁育场景中个数";
    static constexpr const char* AdPosition_Strength_UpLv_MoltCount = "强化升级产卵槽位";
    static constexpr const char* AdPosition_StableVariation = "稳定变异";
    static constexpr const char* AdPosition_TwinCocoon = "同茧双生";
    static constexpr const char* AdPosition_InevitableInheritance = "必定继承";
    static constexpr const char* AdPosition_StableFormula = "稳定进化";
    static constexpr const char* AdPosition_SkipSpecimentDelayTime = "标本制作跳过等待时长";
    // Belongs with the 不足 group above: it is for missing hatch-skip items.
    static constexpr const char* AdPostion_SkipBreedEgg_IsEnough = "跳过孵化道具不足";
};
