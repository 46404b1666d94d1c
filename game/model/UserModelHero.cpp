/*
 * Raises hero mantises, swaps their talents, and keeps the open talent offers and card draw
 * counters. A change to a hero's level, star or talents also clears that hero's cached data before
 * the model is marked changed. An offer is stored per hero uid and is used up when one of its
 * candidates is taken.
 */
#include <algorithm>
#include <utility>

#include "framework/Constant.h"
#include "model/UserModel.h"
#include "tables/StaticDataInterface.h"

void UserModel::HeroMantisUpLevel(int64_t uid) {
    const auto it = mMyHeroMantisInfos.find(uid);
    if (it == mMyHeroMantisInfos.end()) return;
    MyHeroMantisInfo& hero = it->second;
    if (StaticDataInterface::MantisHeroLevel.HeroMantisIsMaxLevel(hero.level)) return;
    ++hero.level;
    hero.ClearCacheData();
    MarkChanged();
}

void UserModel::HeroMantisUpStar(int64_t uid) {
    const auto it = mMyHeroMantisInfos.find(uid);
    if (it == mMyHeroMantisInfos.end()) return;
    MyHeroMantisInfo& hero = it->second;
    if (StaticDataInterface::MantisHeroStar.HeroMantisIsMaxStar(hero.star)) return;
    ++hero.star;
    hero.ClearCacheData();
    MarkChanged();
}

void UserModel::HeroMantisReplaceTalent(int64_t uid, const TalentInfo& AddTalentInfo,
                                        const std::string& removeTalentID) {
    const auto it = mMyHeroMantisInfos.find(uid);
    if (it == mMyHeroMantisInfos.end()) return;
    auto& talents = it->second.talentInfos;
    // Removal comes before the room check, so a hero with full talents can swap one for another.
    // An empty ID removes nothing.
    if (!removeTalentID.empty()) talents.erase(removeTalentID);
    const auto held = talents.find(AddTalentInfo.Id);
    if (held != talents.end()) {
        // A held talent never drops: held at level 3 and given at level 2, it stays at 3.
        held->second.level = std::max(held->second.level, AddTalentInfo.level);
    } else if (static_cast<int>(talents.size()) < Constant::HeroMantisMaxTalentCount) {
        // With no room left the new talent is not added, yet the removal above still stands.
        talents.insert_or_assign(AddTalentInfo.Id, AddTalentInfo);
    }
    it->second.ClearCacheData();
    MarkChanged();
}

void UserModel::SetHeroTalentOffer(int64_t uid, std::vector<TalentInfo> offer) {
    // The optional holds no map until the first offer is made, so it is created here.
    if (!mHeroTalentOffers) mHeroTalentOffers.emplace();
    mHeroTalentOffers->insert_or_assign(uid, std::move(offer));
    MarkChanged();
}

bool UserModel::TakeHeroTalentOffer(int64_t uid, const TalentInfo& candidate) {
    if (!mHeroTalentOffers) return false;
    const auto offer = mHeroTalentOffers->find(uid);
    if (offer == mHeroTalentOffers->end() ||
        std::find(offer->second.begin(), offer->second.end(), candidate) == offer->second.end())
        return false;
    // Taking one candidate discards the whole offer, so a second take for the same hero returns
    // false.
    mHeroTalentOffers->erase(uid);
    // Goes back to the unset state once no hero has an open offer.
    if (mHeroTalentOffers->empty()) mHeroTalentOffers.reset();
    MarkChanged();
    return true;
}

void UserModel::DrawCardHeroMantisAddTimes() {
    ++mDrawCardListHeroMantisIndex;
    MarkChanged();
}

void UserModel::DrawCardHeroMantisAdsOnce() {
    --mDrawCardHeroMantisAdsTimes;
    MarkChanged();
}

void UserModel::DrawCardHeroMantisOnce(int quality) {
    // Indexing creates a missing counter at 0, so the first draw of a quality gives 1.
    ++mDrawCardHeroMantisTimes[quality];
    MarkChanged();
}

void UserModel::ClearDrawCardHeroMantisTimes(int quality) {
    for (auto& [key, times] : mDrawCardHeroMantisTimes)
        if (key <= quality) times = 0;
    MarkChanged();
}
