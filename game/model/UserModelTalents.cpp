/*
 * Lets one mantis absorb the talents of another and keeps the stored train events in step with the
 * mantises. InheritMantisTalent gathers the talents worth taking, grants a sure one where due,
 * rolls for the rest, may molt the main mantis and then removes the fodder. AddTrainEvent draws
 * one event row by weight among those whose type has a candidate mantis or needs none.
 * CheckTrainEvent tests the stored events again through TrainEventApplies and erases the ones that
 * no longer fit, so it has to run after a mantis's talents or extraZiZhi change.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "framework/RandomHelper.h"
#include "model/GameFunction.h"
#include "model/RunningManager.h"
#include "model/TrainEventType.h"
#include "model/UserModel.h"
#include "services/DataAnalyticsManager.h"
#include "tables/StaticDataInterface.h"

namespace {

// Adds up levels rather than counting talents: levels 2, 3 and 1 give 6, and no talents give 0.
int TalentLevelSum(const MantisBaseInfo& mantis) {
    int sum = 0;
    for (const auto& [id, talent] : mantis.talentInfos) sum += talent.level;
    return sum;
}

// The main mantis takes the talent at its level: a held one is raised to it, a new one needs room.
bool TakeTalent(MantisBaseInfo& mantis, const TalentInfo& talent, size_t capacity) {
    // The held case comes before the capacity test, so a full mantis can still have a talent
    // raised. The level is assigned without comparing; it is InheritableTalents that keeps lower
    // levels out.
    const auto held = mantis.talentInfos.find(talent.Id);
    if (held != mantis.talentInfos.end()) {
        held->second.level = talent.level;
        return true;
    }
    if (mantis.talentInfos.size() >= capacity) return false;
    mantis.talentInfos[talent.Id] = talent;
    return true;
}

// The fodder's talents that are new to the main mantis or above the level it holds them at.
std::vector<TalentInfo> InheritableTalents(const MantisBaseInfo& main, const MantisBaseInfo& fodder) {
    std::vector<TalentInfo> talents;
    for (const auto& [id, talent] : fodder.talentInfos) {
        const auto held = main.talentInfos.find(id);
        // With the main mantis at A 2 and B 3, and the fodder at A 4, B 3 and C 1, the list
        // becomes A 4 and C 1. B is left out because an equal level gains nothing.
        if (held == main.talentInfos.end() || held->second.level < talent.level) talents.push_back(talent);
    }
    return talents;
}

// The guide and the ad give one of the highest talents for sure; it leaves the list.
bool TakeSureTalent(MantisBaseInfo& main, std::vector<TalentInfo>& talents, size_t capacity) {
    int top = 0;
    for (const TalentInfo& talent : talents) top = std::max(top, talent.level);
    // Holds positions instead of talents, so that the pick can be erased from the list. Levels 3,
    // 5 and 5 give a top of 5 and positions 1 and 2. The caller must pass a list that is not
    // empty.
    std::vector<size_t> best;
    for (size_t i = 0; i < talents.size(); ++i)
        if (talents[i].level == top) best.push_back(i);
    const size_t picked = RandomHelper::RandomItem(best);
    TalentInfo talent = talents[picked];
    // The top starts at 0, so a talent stored at level 0 is still handed over at level 1.
    talent.level = std::max(top, 1);
    // Erasing keeps TakeChanceTalents from rolling for the same talent again. It leaves the list
    // even if TakeTalent then finds no room for it.
    talents.erase(talents.begin() + static_cast<std::ptrdiff_t>(picked));
    return TakeTalent(main, talent, capacity);
}

bool TakeChanceTalents(MantisBaseInfo& main, const std::vector<TalentInfo>& talents, size_t capacity,
                       float probability) {
    bool changed = false;
    // Each talent gets its own roll, and the order decides who gets the last room. With 5 of 6
    // places taken and two new talents passing their rolls, the first in the shuffled order is
    // taken and the second refused; unshuffled, the same one would win each time.
    for (const TalentInfo& talent : RandomHelper::RandomSortList(talents))
        if (RandomHelper::RandomRange(0.0f, 1.0f) <= probability)
            changed |= TakeTalent(main, talent, capacity);
    return changed;
}

// A mantis that never molted may molt once: always in the guide or under the test tools' switch,
// otherwise by the chance of its talent levels before the meal.
void Molt(MantisBaseInfo& main, int levelSum, bool isGuide) {
    if (main.moltTimes > 0) return;
    RunningManager* running = RunningManager::Instance();
    if (isGuide || (running && running->GMNextMantisIsMolt)) {
        ++main.moltTimes;
        // Cleared on use, so the switch forces a single molt. A molt in the guide clears it too.
        if (running) running->GMNextMantisIsMolt = false;
        return;
    }
    const Static_MantisType_t* type = StaticDataInterface::MantisType.GetMantisType(main.ID);
    // A mantis type without a row is looked up with quality 0.
    const int quality = type ? type->Quality : 0;
    const float chance =
        StaticDataInterface::MantisGrows.GetMantisGrowRatio(levelSum, static_cast<QualityType>(quality));
    if (RandomHelper::RandomRange(0.0f, 1.0f) <= chance) ++main.moltTimes;
}

}  // namespace

void UserModel::InheritMantisTalent(int64_t myMantisUID1, int64_t myMantisUID2, bool isAd, bool isGuide) {
    MyMantisInfo* main = FindMyMantis(myMantisUID1);
    const MyMantisInfo* fodder = FindMyMantis(myMantisUID2);
    // The same uid twice is refused, because the mantis would be removed as its own fodder.
    if (!main || !fodder || myMantisUID1 == myMantisUID2) return;
    const float probability = StaticDataInterface::Configs.GetFloatDataById("TalentInheritProbability");
    // Taken before the talents change, since Molt works with the levels held before the meal.
    const int levelSum = TalentLevelSum(*main);
    // RemoveMyMantis erases the entry that fodder points to, so the ID needed for the analytics
    // call is copied first.
    const std::string fodderID = fodder->ID;
    bool isAddTalent = false;
    // A fodder without talents is still consumed, but it brings neither a talent nor a chance to
    // molt.
    if (!fodder->talentInfos.empty()) {
        const auto capacity = static_cast<size_t>(GameFunction::GetMantisMaxTalentCount(*main));
        std::vector<TalentInfo> talents = InheritableTalents(*main, *fodder);
        if ((isGuide || isAd) && !talents.empty()) isAddTalent |= TakeSureTalent(*main, talents, capacity);
        if (!talents.empty()) isAddTalent |= TakeChanceTalents(*main, talents, capacity, probability);
        Molt(*main, levelSum, isGuide);
    }
    main->ClearCacheData();
    RemoveMyMantis(myMantisUID2);
    // Removing the fodder has already dropped its own events; this pass catches those of the main
    // mantis, whose room or levels may have changed.
    CheckTrainEvent();
    DataAnalyticsManager::TunShiFinished(main->ID, fodderID, isAddTalent, main->moltTimes > 0);
    MarkChanged();
}

void UserModel::AddTrainEvent() {
    // These lists serve twice: first to leave out rows that no mantis can use, later to pick the
    // mantis. A row that passes the first step therefore has a list with something to pick from.
    const std::vector<int64_t> addTalent = GameFunction::GetCanAddTalentMyMantisInfo(5);
    const std::vector<int64_t> removeTalent = GameFunction::GetCanRemoveTalentMyMantisInfo();
    const auto upLevel = GameFunction::GetCanUpLevelTalentMyMantisInfo(5);
    const std::vector<int64_t> addZiZhi = GameFunction::GetCanAddZiZhiMyMantisInfo(5);

    std::vector<const Static_MantisEvent_t*> rows;
    std::vector<int32_t> weights;
    for (const auto& [id, row] : StaticDataInterface::MantisEvent.GetAllDatas()) {
        // A row opens in the chapter equal to its Unlock value: Unlock 3 is skipped in chapter 2
        // and allowed in chapter 3.
        if (row.Unlock > mChapterID) continue;
        switch (static_cast<TrainEventType>(row.RewardType)) {
            case TrainEventType::AddTalent:
                // Inside the switch, continue moves the loop on to the next row, so this row is
                // left out of the draw altogether, while break lets it in.
                if (addTalent.empty()) continue;
                break;
            case TrainEventType::UpLevelTalent:
                if (upLevel.empty()) continue;
                break;
            case TrainEventType::RemoveTalent:
                if (removeTalent.empty()) continue;
                break;
            case TrainEventType::UpZiZhi:
                if (addZiZhi.empty()) continue;
                break;
            default:
                break;
        }
        // Rows and weights grow together, because the index drawn from the weights is used to read
        // the rows.
        rows.push_back(&row);
        weights.push_back(row.TriggerWeight);
    }
    if (rows.empty()) return;
    const Static_MantisEvent_t& row = *rows[static_cast<size_t>(RandomHelper::RandomWeightsIndex(weights))];

    TrainEventInfo event;
    event.eventUID = FreshUid();
    event.eventID = row.BubbleId;
    event.rewardType = row.RewardType;
    event.selectRewardCount = row.RewardValue1;
    event.cancleRewardCount = row.RewardValue2;
    switch (static_cast<TrainEventType>(row.RewardType)) {
        case TrainEventType::AddTalent:
            event.mantisUID = RandomHelper::RandomItem(addTalent);
            event.talentInfo =
                GameFunction::GetMyMantisRandomTalent(FindMyMantis(event.mantisUID)).value_or(TalentInfo{});
            break;
        case TrainEventType::UpLevelTalent: {
            // The mantis is drawn first and its talent second, so a mantis with three talents to
            // raise is listed once, just like a mantis with one.
            std::vector<int64_t> uids;
            for (const auto& [uid, talents] : upLevel) uids.push_back(uid);
            event.mantisUID = RandomHelper::RandomItem(uids);
            const std::string talentID = RandomHelper::RandomItem(upLevel.at(event.mantisUID));
            // The event keeps the level held now, before any raise.
            event.talentInfo = {talentID, FindMyMantis(event.mantisUID)->talentInfos.at(talentID).level};
            break;
        }
        case TrainEventType::RemoveTalent:
            event.mantisUID = RandomHelper::RandomItem(removeTalent);
            break;
        case TrainEventType::UpZiZhi:
            event.mantisUID = RandomHelper::RandomItem(addZiZhi);
            break;
        default:
            break;
    }
    mTrainEventInfos.insert_or_assign(event.eventUID, event);
    MarkChanged();
}

bool UserModel::TrainEventApplies(const TrainEventInfo& event) const {
    const Static_MantisEvent_t* row = StaticDataInterface::MantisEvent.GetMantisEvent(event.eventID);
    // An event whose row is not found cannot be judged and is kept.
    if (!row) return true;
    const auto type = static_cast<TrainEventType>(row->RewardType);
    // This relies on the order of the enum: types outside the range from AddTalent to UpZiZhi need
    // no mantis and always apply. Within it, the default branch below stands for UpZiZhi, so a
    // type added inside the range would be treated as such.
    if (type < TrainEventType::AddTalent || type > TrainEventType::UpZiZhi) return true;
    const auto found = mMyMantisInfos.find(event.mantisUID);
    if (found == mMyMantisInfos.end()) return false;
    const MyMantisInfo& mantis = found->second;
    switch (type) {
        case TrainEventType::AddTalent:
            // Room must be left for one more: at a maximum of 6, five talents still qualify and
            // six do not.
            return static_cast<int>(mantis.talentInfos.size()) <
                   GameFunction::GetMantisMaxTalentCount(mantis);
        case TrainEventType::UpLevelTalent: {
            const auto held = mantis.talentInfos.find(event.talentInfo.Id);
            // The talent may have been removed since the event was made, so it must still be held
            // as well as be below the maximum level.
            return held != mantis.talentInfos.end() &&
                   held->second.level < StaticDataInterface::Configs.GetIntDataById("TalentMaxLevel");
        }
        case TrainEventType::RemoveTalent:
            return !mantis.talentInfos.empty();
        default: {
            const std::optional<float> max = GameFunction::GetMantisExtraZiZhiMax(mantis);
            // No maximum means no limit, so the event stays.
            return !max || mantis.extraZiZhi < *max;
        }
    }
}

void UserModel::CheckTrainEvent() {
    if (mTrainEventInfos.empty()) return;
    for (auto it = mTrainEventInfos.begin(); it != mTrainEventInfos.end();)
        it = TrainEventApplies(it->second) ? std::next(it) : mTrainEventInfos.erase(it);
    MarkChanged();
}

void UserModel::RemoveTrainEvent(int64_t eventID) {
    // An eventID of -1 stands for all events. Whether there is anything to remove is settled
    // first, so an unknown id or an empty map does not mark the model changed.
    const bool removed = eventID == -1 ? !mTrainEventInfos.empty() : mTrainEventInfos.contains(eventID);
    if (!removed) return;
    if (eventID == -1) {
        mTrainEventInfos.clear();
    } else {
        mTrainEventInfos.erase(eventID);
    }
    MarkChanged();
}

void UserModel::RemoveTrainEventByMantisUID(int64_t mantisUID) {
    bool removed = false;
    for (auto it = mTrainEventInfos.begin(); it != mTrainEventInfos.end();) {
        const bool match = it->second.mantisUID == mantisUID;
        removed |= match;
        it = match ? mTrainEventInfos.erase(it) : std::next(it);
    }
    if (removed) MarkChanged();
}

void UserModel::UpdateTrainPoint(int value) {
    // The total cannot fall below zero: 3 points and a value of -5 leave 0.
    mTrainEventPointCount = std::max<int64_t>(0, mTrainEventPointCount + value);
    MarkChanged();
}

void UserModel::AddTrainEventAdsTimes(int times) {
    mTrainEventAdsTimes += times;
    MarkChanged();
}
