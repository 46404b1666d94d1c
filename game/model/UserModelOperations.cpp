/*
 * Applies small player actions to the user model: strength upgrades, ad counters, the ad box,
 * edits to single mantises, food and the breed boost. An edit aimed at a mantis goes through
 * FindMyMantis, and an unknown uid leaves the model untouched. Edits that feed the statistics also
 * drop cached data, either for one mantis or for the whole collection. Talent and extraZiZhi edits
 * then run CheckTrainEvent, so that stored train events which no longer fit the mantis disappear;
 * the change has to be in place before that call.
 */
#include <algorithm>

#include "framework/Constant.h"
#include "framework/MessageManager.h"
#include "model/GameFunction.h"
#include "model/StatInputs.h"
#include "model/UserModel.h"
#include "services/DataAnalyticsManager.h"
#include "tables/StaticDataInterface.h"

namespace {
// Bounds AddMyMantisTalent only. InheritMantisTalent asks GameFunction::GetMantisMaxTalentCount
// for its capacity, so a change here does not reach it.
constexpr size_t kMaxTalents = 6;

int64_t ConfigLong(const char* key) {
    return StaticDataInterface::Configs.GetLongDataById(key);
}
}  // namespace

// ---- environment upgrades, ad box, shortage-ad counters and farm rewards ---------------------------

// Every statistic depends on the upgrades, so every derived view is rebuilt on its next read.
void UserModel::UpLevelStrength(StrengthType strength) {
    // Looked up with find, so a strength missing from the map is ignored rather than created and
    // raised to level 1.
    const auto it = mStrengthInfos.find(strength);
    if (it == mStrengthInfos.end()) return;
    ++it->second;
    ClearMyMantisCacheData();
    ClearMyHeroMantisCacheData();
    // The level was raised above, so the analytics call gets the new one: an upgrade from 4 to 5
    // reports 5.
    DataAnalyticsManager::Upgrade(GameFunction::GetStrengthTypeName(strength), it->second);
    MarkChanged();
}

void UserModel::RemoveStrengthPageIndex(StrengthPageGroupType pageIndex) {
    const auto it = mStrengthPageGroups.find(pageIndex);
    if (it == mStrengthPageGroups.end()) return;
    // The entry is set to false but stays in the map, so later lookups still find the key.
    it->second = false;
    MarkChanged();
}

void UserModel::UpdateGoldEnoughTimes() {
    ++mGoldEnoughAdsTimes;
    SetDayFlag(Constant::KEY_GOLD_ENOUGH_ADS_TIMES);
    MarkChanged();
}

void UserModel::UpdateDiamondEnoughTimes() {
    ++mDiamondEnoughAdsTimes;
    SetDayFlag(Constant::KEY_DIAMOND_ENOUGH_ADS_TIMES);
    MarkChanged();
}

void UserModel::UpdateExpEnoughTimes() {
    ++mExpEnoughAdsTimes;
    SetDayFlag(Constant::KEY_EXP_ENOUGH_ADS_TIMES);
    MarkChanged();
}

void UserModel::UpdateSkipBreedEggAdsTimes() {
    ++mSkipBreedEggAdsTimes;
    SetDayFlag(Constant::KEY_SKIP_BREED_EGG_ADS_TIMES);
    MarkChanged();
}

void UserModel::UpdateADRedeemMantisCount() {
    ++mADRedeemMantisCount;
    SetDayFlag(Constant::KEY_MANTIS_HANDBOOK_ADMANTIS_ADS_TIMES);
    MarkChanged();
}

void UserModel::ReceiveSampleReward(const std::string& mantisTypeID) {
    // The search keeps the list free of duplicates. Claiming the same type again adds nothing, yet
    // still reaches MarkChanged.
    if (std::find(mSampleMantisTypeRewards.begin(), mSampleMantisTypeRewards.end(), mantisTypeID) ==
        mSampleMantisTypeRewards.end())
        mSampleMantisTypeRewards.push_back(mantisTypeID);
    MarkChanged();
}

void UserModel::ReceiveAdsReward() {
    // Status and waiting time belong together: RefreshAdsBoxStatus brings a hidden box back as
    // soon as mAdsBoxDownTime is 0 or less, so hiding it without a new time would let it reappear
    // on the next refresh.
    mAdsBoxStatus = AdsBoxStatus::Hide;
    ++mAdsBoxNumber;
    mAdsBoxDownTime = ConfigLong("ADRewardTime");
    ++mAdsBoxReceiveTimes;
    MarkChanged();
}

void UserModel::RefreshAdsBoxStatus() {
    // The time is only read here, not counted down. A box that is not hidden, or that still has
    // time left, stays as it is.
    if (mAdsBoxStatus != AdsBoxStatus::Hide || mAdsBoxDownTime > 0) return;
    mAdsBoxStatus = AdsBoxStatus::Appear;
    MarkChanged();
}

void UserModel::StartButterflyCD() {
    mButterflyCD = ConfigLong("ButterflyOutputTime");
    MarkChanged();
}

void UserModel::ReceiveMantisFllGold() {
    mMantisFallGoldOffLineTime = 0;
    MarkChanged();
}

// ---- single mantises ---------------------------------------------------------------------------

MyMantisInfo* UserModel::FindMyMantis(int64_t uid) {
    const auto it = mMyMantisInfos.find(uid);
    return it == mMyMantisInfos.end() ? nullptr : &it->second;
}

void UserModel::LockMantis(int64_t uid, bool isLock) {
    MyMantisInfo* mantis = FindMyMantis(uid);
    if (!mantis) return;
    mantis->isLock = isLock;
    MarkChanged();
}

void UserModel::UpdateMantisStatus(int64_t uid, MantisPlace place) {
    MyMantisInfo* mantis = FindMyMantis(uid);
    if (!mantis) return;
    mantis->place = place;
    MarkChanged();
}

void UserModel::UpdateMyMantisHunger(int64_t uid, float hungerValue) {
    MyMantisInfo* mantis = FindMyMantis(uid);
    if (!mantis) return;
    mantis->hunger = hungerValue;
    MarkChanged();
}

void UserModel::AddMyMantisTalent(int64_t mantisUID, const std::string& talentID, int level) {
    MyMantisInfo* mantis = FindMyMantis(mantisUID);
    // The contains test protects the level of a held talent, which the assignment below would
    // overwrite. A mantis with 5 talents can take a sixth; one with 6 is refused.
    if (!mantis || mantis->talentInfos.size() >= kMaxTalents || mantis->talentInfos.contains(talentID))
        return;
    mantis->talentInfos[talentID] = {talentID, level};
    mantis->ClearCacheData();
    // The new talent may have used up the room that a stored AddTalent event for this mantis was
    // counting on.
    CheckTrainEvent();
    MarkChanged();
}

void UserModel::RemoveMyMantisTalent(int64_t mantisUID, const std::string& talentID) {
    MyMantisInfo* mantis = FindMyMantis(mantisUID);
    // erase answers how many entries went, so 0 means the talent was not held and nothing has to
    // be recalculated.
    if (!mantis || mantis->talentInfos.erase(talentID) == 0) return;
    mantis->ClearCacheData();
    CheckTrainEvent();
    MarkChanged();
}

void UserModel::UpLevelMyMantisTalent(int64_t mantisUID, const std::string& talentID) {
    MyMantisInfo* mantis = FindMyMantis(mantisUID);
    if (!mantis) return;
    const auto it = mantis->talentInfos.find(talentID);
    if (it == mantis->talentInfos.end()) return;
    ++it->second.level;
    mantis->ClearCacheData();
    CheckTrainEvent();
    MarkChanged();
}

void UserModel::UpMyMantisZiZhi(int64_t mantisUID, float value) {
    MyMantisInfo* mantis = FindMyMantis(mantisUID);
    if (!mantis) return;
    // The value is added to what the mantis already has; it does not replace it.
    mantis->extraZiZhi += value;
    mantis->ClearCacheData();
    CheckTrainEvent();
    MarkChanged();
}

void UserModel::RemoveMyMantis(int64_t uid) {
    mMyMantisInfos.erase(uid);
    // Battle positions and train events refer to the mantis by uid, so they go with it and none is
    // left pointing at a missing entry. The message is sent after that, when listeners no longer
    // find the mantis in the model.
    std::erase_if(mBattleMantisPostions, [uid](const MantisWarPositionInfo& p) { return p.uid == uid; });
    RemoveTrainEventByMantisUID(uid);
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REMOVE_MANTIS, uid);
    MarkChanged();
}

void UserModel::ClearMyMantisCacheData(int64_t mantisUID) {
    if (MyMantisInfo* mantis = FindMyMantis(mantisUID)) mantis->ClearCacheData();
}

// The shared inputs of the statistics go with the views, so the next views read them afresh.
void UserModel::ClearMyMantisCacheData() {
    StatInputs::Drop();
    for (auto& [uid, mantis] : mMyMantisInfos) mantis.ClearCacheData();
}

void UserModel::ClearMyHeroMantisCacheData() {
    StatInputs::Drop();
    for (auto& [uid, hero] : mMyHeroMantisInfos) hero.ClearCacheData();
}

int64_t UserModel::AddHeroMantis(const std::string& heroMantisID) {
    MyHeroMantisInfo hero;
    hero.uid = FreshUid();
    hero.ID = heroMantisID;
    hero.level = 1;
    hero.star = 1;
    // The uid is copied before hero is moved into the map. From there on the stored entry is used,
    // not the moved-from local.
    const int64_t uid = hero.uid;
    const MyHeroMantisInfo& stored = mMyHeroMantisInfos.insert_or_assign(uid, std::move(hero)).first->second;
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_ADD_HERO_MANTIS, stored);
    // No task event is raised for a hero added while mIsLoadFinish is still false.
    if (mIsLoadFinish) GameFunction::ExecTaskEvent(TaskType::HasHeroManitsLvCount, 1, -1);
    MarkChanged();
    return uid;
}

// ---- food and the breed boost -----------------------------------------------------------------------

void UserModel::UpdateFoodCount(int64_t count) {
    mFoodCount += count;
    MarkChanged();
}

void UserModel::StartBreedBianYiDuring() {
    // The added time is looked up with the number of uses before this one, so the counter must go
    // up afterwards. The sum is capped: with a maximum of 100, a remaining 80 plus 50 gives 100,
    // not 130.
    mBreedHelperTime = std::min(mBreedHelperTime + GameFunction::GetBreedHelperAddTime(mBreedHelperUseTimes),
                                ConfigLong("HelperMaxTime"));
    ++mBreedHelperUseTimes;
    SetDayFlag(Constant::KEY_BREED_HELPER_ADS_TIMES);
    MarkChanged();
}
