/*
 * Holds the player's whole persistent state as one plain struct and lists its members by name for
 * generic code to walk. The member initialisers give a fresh record, and Fields then hands a
 * visitor each member's name together with a reference to its value, in declaration order. The
 * same list therefore serves code that reads the record and code that fills it. The struct
 * enforces no rules of its own: limits such as the least number of mantises to keep are checked by
 * the callers that change it.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "model/MantisEggInfo.h"
#include "model/MantisWarPositionInfo.h"
#include "model/ModelTypes.h"
#include "model/MyHeroMantisInfo.h"
#include "model/MyMantisInfo.h"
#include "model/SavedFields.h"
#include "model/SpecimenSlotInfo.h"
#include "model/TalentInfo.h"
#include "model/TaskInfo.h"
#include "model/TrainEventInfo.h"
#include "tables/TableTypes.h"

// Everything the player owns and has achieved. Countdowns are whole seconds; wall-clock times are
// milliseconds since 1970 UTC of the trusted clock. The values below are those of a fresh record;
// a new game then takes its starting goods and mantises from the design tables.
struct DataModel {
    // Time, guide and rating prompt.
    int64_t mLastReflashTime = 0;
    std::string mSaveDataDes;
    int mGuideGroupID = 0;
    int mGuideIndexID = 0;
    std::vector<int> mFinishedGuideGroupList;
    bool mIsCompleteFiveStar = false;
    bool mIsShowFiveStar = false;

    // Collection records and goods.
    std::vector<int> mFirstMantisQualitys;
    // Amounts keyed by goods id, in 64 bits.
    engine::OrderedMap<std::string, int64_t> mProps;
    int64_t mOnHookCumulativeTime = 0;
    // Day counting starts at 1, as do the challenge round and day below, so a zero-filled record
    // is not a fresh one.
    int mSignInDayIndex = 1;
    bool mIsSignIn = false;
    std::vector<std::string> mSampleMantisTypeIDs;
    std::vector<std::string> mSampleMantisTypeShows;
    std::vector<std::string> mSampleMantisTypeRewards;
    int mADRedeemMantisCount = 0;

    // Main quest and seven-day challenge.
    std::string mMainTaskID = "MainTask1";
    int64_t mMainTaskTimes = 0;
    TaskStatus mMainTaskStatus = TaskStatus::Pending;
    int mChallengeTaskRoundIndex = 1;
    int mChallengeTaskDayIndex = 1;
    engine::OrderedMap<std::string, TaskInfo> mAllChallengeTaskInfos;
    engine::OrderedMap<std::string, bool> mChallengeTaskRoundRewards;

    // Campaign, breeding and eggs.
    int mChapterID = 0;
    std::vector<MantisWarPositionInfo> mBattleMantisPostions;
    int mBreedEggIndex = 0;
    // The one flag that starts true; every other bool member starts false.
    bool mIsFirstBuWenDingBreed = true;
    engine::OrderedMap<int, MantisEggInfo> mMantisEggInfos;
    // Compared with the FoodLimit strength value in GameFunction::FoodCountIsMax, where reaching
    // the limit already counts as full.
    int64_t mFoodCount = 0;
    int64_t mFoodDownTime = 0;
    int64_t mDoubleEggZiZhiCD = 0;
    float mDoubleEggZiZhiProbability = 0;
    int64_t mDoubleEggFormula = 0;
    float mDoubleEggFormulProbability = 0;
    int64_t mMyMantisIndex = 0;
    // Keyed by the mantis uid, not by species, so several mantises of one species are separate
    // entries. Selling and talent inheritance both refuse to go below two different names here.
    engine::OrderedMap<int64_t, MyMantisInfo> mMyMantisInfos;

    // Environment upgrades and farm helpers.
    engine::OrderedMap<StrengthType, int> mStrengthInfos;
    engine::OrderedMap<StrengthPageGroupType, bool> mStrengthPageGroups;
    int64_t mBreedHelperTime = 0;
    int mBreedHelperUseTimes = 0;
    int64_t mAdsBoxNumber = 0;
    // ReceiveAdsBoxTimesMantis tests this count as it stands and does not raise it, so the box
    // must be counted before that call.
    int64_t mAdsBoxReceiveTimes = 0;
    AdsBoxStatus mAdsBoxStatus = AdsBoxStatus::Hide;
    int64_t mAdsBoxDownTime = 0;
    int64_t mGoldEnoughAdsTimes = 0;
    int64_t mDiamondEnoughAdsTimes = 0;
    int64_t mExpEnoughAdsTimes = 0;
    int64_t mSkipBreedEggAdsTimes = 0;

    // Training events, achievements, heroes, specimens, shell game, duel and card draw.
    engine::OrderedMap<int64_t, TrainEventInfo> mTrainEventInfos;
    // Accepting a training event needs at least 1 and takes 1; declining takes nothing and works
    // at 0.
    int64_t mTrainEventPointCount = 0;
    int64_t mTrainEventPointDownTime = 0;
    // AddTrainAdsTimes raises this first and then tests the new total against the milestones: at
    // 4, adding 1 tests 5.
    int mTrainEventAdsTimes = 0;
    bool mIsExecTrainEventGuide = false;
    int64_t mTrainEventTriggerDownTime = 0;
    engine::OrderedMap<std::string, TaskInfo> mAchievementInfos;
    engine::OrderedMap<int64_t, MyHeroMantisInfo> mMyHeroMantisInfos;
    // The talents each hero was offered and paid for, one of which may still be applied; absent
    // while no offer is open (and in saves of builds that kept offers in memory only).
    std::optional<engine::OrderedMap<int64_t, std::vector<TalentInfo>>> mHeroTalentOffers;
    engine::OrderedMap<std::string, std::vector<MantisPartType>> mSpecimenInfos;
    engine::OrderedMap<int, SpecimenSlotInfo> mSpecimentSlotInfos;
    int mADSpecimenCount = 0;
    int mSanXianGuiDongTimes = 0;
    int mSanXianGuiDongAdsTimes = 0;
    int mOneByOneLevelID = 20001;
    // Holds a uid rather than a copy of the record, so the mantis's current data has to be looked
    // up when it is needed.
    int64_t mOneByOneOnWarMantisUID = 0;
    engine::OrderedMap<int, int64_t> mDrawCardHeroMantisTimes;
    int64_t mDrawCardHeroMantisAdsTimes = 0;
    int64_t mDrawCardHeroMantisAdsCD = 0;
    int mDrawCardListHeroMantisIndex = 0;

    // Farm extras, land and warehouse.
    int64_t mButterflyCD = 0;
    int64_t mMantisFallGoldOffLineTime = 0;
    int mUnlcokLandID = 10001;
    std::vector<int> mRedLandIDs;
    bool mIsOpenAutoBreed = false;
    std::vector<MantisEggInfo> mWareHouseEggInfos;

    // Static and templated on Self so that one list works for both a const and a mutable record:
    // with a const DataModel the visitor receives const references, with a mutable one it can
    // assign through them.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit);
};

// Calls the visitor once per member. The value types differ (integers, floats, bools, strings,
// enums, vectors, maps and an optional), so the visitor must be generic or overloaded for all of
// them. It is called many times and so is used as a plain lvalue, never forwarded. A new member
// needs a line here as well as its declaration; without it the code still compiles, but visitors
// never see the member. The definition stays in the header because callers instantiate it with
// their own visitors.
template <class Self, class Visit>
void DataModel::Fields(Self& self, Visit&& visit) {
    visit("mLastReflashTime", self.mLastReflashTime);
    visit("mSaveDataDes", self.mSaveDataDes);
    visit("mGuideGroupID", self.mGuideGroupID);
    visit("mGuideIndexID", self.mGuideIndexID);
    visit("mFinishedGuideGroupList", self.mFinishedGuideGroupList);
    visit("mIsCompleteFiveStar", self.mIsCompleteFiveStar);
    visit("mIsShowFiveStar", self.mIsShowFiveStar);

    visit("mFirstMantisQualitys", self.mFirstMantisQualitys);
    visit("mProps", self.mProps);
    visit("mOnHookCumulativeTime", self.mOnHookCumulativeTime);
    visit("mSignInDayIndex", self.mSignInDayIndex);
    visit("mIsSignIn", self.mIsSignIn);
    visit("mSampleMantisTypeIDs", self.mSampleMantisTypeIDs);
    visit("mSampleMantisTypeShows", self.mSampleMantisTypeShows);
    visit("mSampleMantisTypeRewards", self.mSampleMantisTypeRewards);
    visit("mADRedeemMantisCount", self.mADRedeemMantisCount);

    visit("mMainTaskID", self.mMainTaskID);
    visit("mMainTaskTimes", self.mMainTaskTimes);
    visit("mMainTaskStatus", self.mMainTaskStatus);
    visit("mChallengeTaskRoundIndex", self.mChallengeTaskRoundIndex);
    visit("mChallengeTaskDayIndex", self.mChallengeTaskDayIndex);
    visit("mAllChallengeTaskInfos", self.mAllChallengeTaskInfos);
    visit("mChallengeTaskRoundRewards", self.mChallengeTaskRoundRewards);

    visit("mChapterID", self.mChapterID);
    // The string repeats the member's spelling letter for letter, as it does for the other
    // members. A visitor that uses these names as stored keys would no longer find old values if a
    // string were tidied up, whereas renaming only the member is harmless to it.
    visit("mBattleMantisPostions", self.mBattleMantisPostions);
    visit("mBreedEggIndex", self.mBreedEggIndex);
    visit("mIsFirstBuWenDingBreed", self.mIsFirstBuWenDingBreed);
    visit("mMantisEggInfos", self.mMantisEggInfos);
    visit("mFoodCount", self.mFoodCount);
    visit("mFoodDownTime", self.mFoodDownTime);
    visit("mDoubleEggZiZhiCD", self.mDoubleEggZiZhiCD);
    visit("mDoubleEggZiZhiProbability", self.mDoubleEggZiZhiProbability);
    visit("mDoubleEggFormula", self.mDoubleEggFormula);
    visit("mDoubleEggFormulProbability", self.mDoubleEggFormulProbability);
    visit("mMyMantisIndex", self.mMyMantisIndex);
    visit("mMyMantisInfos", self.mMyMantisInfos);

    visit("mStrengthInfos", self.mStrengthInfos);
    visit("mStrengthPageGroups", self.mStrengthPageGroups);
    visit("mBreedHelperTime", self.mBreedHelperTime);
    visit("mBreedHelperUseTimes", self.mBreedHelperUseTimes);
    visit("mAdsBoxNumber", self.mAdsBoxNumber);
    visit("mAdsBoxReceiveTimes", self.mAdsBoxReceiveTimes);
    visit("mAdsBoxStatus", self.mAdsBoxStatus);
    visit("mAdsBoxDownTime", self.mAdsBoxDownTime);
    visit("mGoldEnoughAdsTimes", self.mGoldEnoughAdsTimes);
    visit("mDiamondEnoughAdsTimes", self.mDiamondEnoughAdsTimes);
    visit("mExpEnoughAdsTimes", self.mExpEnoughAdsTimes);
    visit("mSkipBreedEggAdsTimes", self.mSkipBreedEggAdsTimes);

    visit("mTrainEventInfos", self.mTrainEventInfos);
    visit("mTrainEventPointCount", self.mTrainEventPointCount);
    visit("mTrainEventPointDownTime", self.mTrainEventPointDownTime);
    visit("mTrainEventAdsTimes", self.mTrainEventAdsTimes);
    visit("mIsExecTrainEventGuide", self.mIsExecTrainEventGuide);
    visit("mTrainEventTriggerDownTime", self.mTrainEventTriggerDownTime);
    visit("mAchievementInfos", self.mAchievementInfos);
    visit("mMyHeroMantisInfos", self.mMyHeroMantisInfos);
    // The visitor gets the optional itself, so it has to tell an absent value from a map that is
    // present but empty.
    visit("mHeroTalentOffers", self.mHeroTalentOffers);
    visit("mSpecimenInfos", self.mSpecimenInfos);
    visit("mSpecimentSlotInfos", self.mSpecimentSlotInfos);
    visit("mADSpecimenCount", self.mADSpecimenCount);
    visit("mSanXianGuiDongTimes", self.mSanXianGuiDongTimes);
    visit("mSanXianGuiDongAdsTimes", self.mSanXianGuiDongAdsTimes);
    visit("mOneByOneLevelID", self.mOneByOneLevelID);
    visit("mOneByOneOnWarMantisUID", self.mOneByOneOnWarMantisUID);
    visit("mDrawCardHeroMantisTimes", self.mDrawCardHeroMantisTimes);
    visit("mDrawCardHeroMantisAdsTimes", self.mDrawCardHeroMantisAdsTimes);
    visit("mDrawCardHeroMantisAdsCD", self.mDrawCardHeroMantisAdsCD);
    visit("mDrawCardListHeroMantisIndex", self.mDrawCardListHeroMantisIndex);

    visit("mButterflyCD", self.mButterflyCD);
    visit("mMantisFallGoldOffLineTime", self.mMantisFallGoldOffLineTime);
    visit("mUnlcokLandID", self.mUnlcokLandID);
    visit("mRedLandIDs", self.mRedLandIDs);
    visit("mIsOpenAutoBreed", self.mIsOpenAutoBreed);
    visit("mWareHouseEggInfos", self.mWareHouseEggInfos);
}
