/*
 * Starts and settles main chapters, land occupations and duels, and passes mantis position changes
 * on to the model. A start checks the requested level against the player's progress, generates the
 * battle data, hands it to the callback and then reports to analytics. A loss is answered with
 * kDone and an empty list, while a win works out the multiplied reward, pays it and closes the
 * battle in the model. Start and end share no object of their own: they meet only in UserModel and
 * in the ids the caller passes. Refusals show a tip and answer kRefused before the model is
 * changed or goods are granted.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "framework/Constant.h"
#include "framework/MessageManager.h"
#include "framework/Utils.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/UserModel.h"
#include "services/DataAnalyticsManager.h"
#include "tables/StaticDataInterface.h"

namespace {

const GoodsList kNoGoods;

void Answer(const ApiHelper::CodeCallback& callBack, int code) {
    if (callBack) callBack(code);
}

// The callback gets the address of the caller's list, which is often a local of the method that
// answers. A callback that needs the goods later must copy them.
void Answer(const ApiHelper::GoodsCallback& callBack, int code, const GoodsList& goods) {
    if (callBack) callBack(code, &goods);
}

void Answer(const ApiHelper::BattleCallback& callBack, int code,
            const std::optional<BattleChapterData>& data) {
    // Without battle data the callback receives nullptr, as it does on each refusal, so it must
    // check the code or the pointer first. The data lives only as long as the call.
    if (callBack) callBack(code, data ? &*data : nullptr);
}

void Refuse(const ApiHelper::BattleCallback& callBack, const std::string& tip) {
    GameUi::AddTipDialog(tip);
    Answer(callBack, ApiHelper::kRefused, std::nullopt);
}

void Refuse(const ApiHelper::GoodsCallback& callBack, const std::string& tip) {
    GameUi::AddTipDialog(tip);
    Answer(callBack, ApiHelper::kRefused, kNoGoods);
}

// The level of exactly that id and kind; the table's fall-back to another level never applies here.
const Static_Chapter_t* LevelOfKind(int id, BattleType kind) {
    const Static_Chapter_t* level = StaticDataInterface::Chapter.Find(id);
    return level && level->ChapterType == static_cast<int>(kind) ? level : nullptr;
}

// A land or duel opens once its preceding main chapter is won, as its red dot shows.
bool PrefaceIsPassed(const Static_Chapter_t& level) {
    // The comparison is strict because mChapterID is the chapter still to be won. With
    // PrefaceLevel 10, a player at chapter 10 has not won it yet and is held back; at 11 the level
    // opens.
    return UserModel::Instance().mChapterID > level.PrefaceLevel;
}

// Names the chapter the player is at now, not the level's own preface chapter. If the table gives
// no row, the tip ends without a name.
std::string PassPrefaceFirstTip() {
    const Static_Chapter_t* current =
        StaticDataInterface::Chapter.GetChapter(UserModel::Instance().mChapterID);
    return "请先通关" + (current ? current->Name : std::string());
}

// The level's reward, each count times the multiple (at least 1, so a reward never becomes a cost);
// none when its two lists differ in length.
std::optional<GoodsList> MultipliedReward(const Static_Chapter_t& level, int multiple) {
    // Ids and counts pair up by position, so three ids with two counts leave one without a partner
    // and the whole reward is rejected rather than paid in part.
    const size_t ids = Utils::ParseStrings(level.RewardPropType, ';').size();
    const size_t counts = Utils::ParseLongStrings(level.RewardPropNum, ';').size();
    if (ids != counts) return std::nullopt;
    GoodsList reward = GameFunction::GetEndChapterReward(level.LevelId);
    // A count of 50 with multiple 3 becomes 150; with multiple 0 or -2 it stays 50.
    for (GoodsInfo& goods : reward) goods.count *= std::max(1, multiple);
    return reward;
}

std::string RewardConfigTip() {
    return "关卡奖励数据配置错误:" + std::to_string(UserModel::Instance().mChapterID);
}

// Grants every goods and collects what the grants really gave.
GoodsList Grant(const GoodsList& reward) {
    GoodsList granted;
    for (const GoodsInfo& goods : reward) {
        // Each entry is granted as Props, whatever type it carries. The results are appended
        // without merging, so an id granted twice appears twice.
        const GoodsList got = ApiHelper::UpdateGoods(GoodsType::Props, goods.ID, goods.count);
        granted.insert(granted.end(), got.begin(), got.end());
    }
    return granted;
}

// Answers 0 for a mantis the player does not hold. The lookup uses find, so asking never adds an
// entry to the map.
int64_t FightPowerOf(int64_t mantisUID) {
    auto& mantises = UserModel::Instance().mMyMantisInfos;
    const auto it = mantises.find(mantisUID);
    return it == mantises.end() ? 0 : static_cast<int64_t>(it->second.GetRealData().fightPower);
}

}  // namespace

void ApiHelper::StartBattle(int chapterID, BattleCallback callBack) {
    // Only the current chapter can be started; earlier and later ones get the same tip.
    if (chapterID != UserModel::Instance().mChapterID) return Refuse(callBack, "请先通关前面关卡");
    if (StaticDataInterface::Chapter.IsLastChaper(chapterID)) return Refuse(callBack, "已经通关");
    // The second argument is where StartOneByOne passes the duelling mantis; chapters and lands
    // pass 0.
    Answer(callBack, kDone, GameFunction::GenerateBattleData(chapterID, 0));
    DataAnalyticsManager::StartBattle(chapterID, 0);
}

// Takes no chapter id: the battle settled is whatever chapter the model holds as current. The
// result goes to analytics first, so a loss, and even a win that is refused further down, is still
// reported.
void ApiHelper::EndBattle(bool isWin, int multiple, GoodsCallback callBack) {
    UserModel& model = UserModel::Instance();
    const int chapterID = model.mChapterID;
    DataAnalyticsManager::EndBattle(chapterID, 0, isWin);
    if (!isWin) return Answer(callBack, kDone, kNoGoods);
    if (StaticDataInterface::Chapter.IsLastChaper(chapterID)) return Refuse(callBack, "已经通关");
    const Static_Chapter_t* level = LevelOfKind(chapterID, BattleType::Level);
    if (!level) return Refuse(callBack, "不存在的关卡id" + std::to_string(chapterID));
    // The reward is computed before model.EndBattle(), so a faulty reward row refuses the win
    // while progress is still untouched.
    const std::optional<GoodsList> reward = MultipliedReward(*level, multiple);
    if (!reward) return Refuse(callBack, RewardConfigTip());
    model.EndBattle();
    GameFunction::ExecTaskEvent(TaskType::GamelevelOnce, 1, -1);
    GameFunction::ExecTaskEvent(TaskType::GameLevelID, 1, -1);
    Grant(*reward);
    // Passes on the computed reward, not what Grant returned; the land and duel settlements pass
    // the granted list instead.
    Answer(callBack, kDone, *reward);
    // Sent last, when progress, goods and the answer are all done, so whatever reacts to it finds
    // the final state.
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_CHAPTER);
}

// This and the three position methods below hand the change straight to the model and answer kDone
// without a check, so the code does not tell the caller whether the model accepted it.
void ApiHelper::UpdateBattleWar(const std::vector<MantisWarPositionInfo>& positions, CodeCallback callBack) {
    UserModel::Instance().UpdateBattleMantisPosition(positions);
    Answer(callBack, kDone);
}

void ApiHelper::AddBattleMantisPosition(const MantisWarPositionInfo& position, CodeCallback callBack) {
    UserModel::Instance().AddBattleMantisPosition(position);
    Answer(callBack, kDone);
}

void ApiHelper::ChangeBattleMantisPosition(const MantisWarPositionInfo& position, CodeCallback callBack) {
    UserModel::Instance().ChangeBattleMantisPosition(position);
    Answer(callBack, kDone);
}

void ApiHelper::RemoveBattleMantisPosition(const MantisWarPositionInfo& position, CodeCallback callBack) {
    UserModel::Instance().RemoveBattleMantisPosition(position);
    Answer(callBack, kDone);
}

// ---- occupy land and duels ------------------------------------------------------------------------

void ApiHelper::StartOccupyLand(int landID, BattleCallback callBack) {
    // The requested land must be the one the model holds as next. The test against the highest
    // land id then catches the end of the list: with a highest id of 12 and a next land of 13,
    // every land is taken.
    UserModel& model = UserModel::Instance();
    if (landID != model.mUnlcokLandID) return Refuse(callBack, "该领地不能攻占");
    if (model.mUnlcokLandID > StaticDataInterface::Chapter.GetMaxOccupyChapterID())
        return Refuse(callBack, "已占领所有领地");
    const Static_Chapter_t* land = LevelOfKind(landID, BattleType::Occupy);
    if (!land) return Refuse(callBack, "不存在的领地" + std::to_string(landID));
    if (!PrefaceIsPassed(*land)) return Refuse(callBack, PassPrefaceFirstTip());
    model.StartOccupyLand();
    Answer(callBack, kDone, GameFunction::GenerateBattleData(landID, 0));
    DataAnalyticsManager::StartOccupyLandBattle(landID);
}

// A loss is reported and answered before any check, so it succeeds even for a land id that is no
// longer current. A win goes through the id, kind and preface checks again, because the model may
// have moved on since the start.
void ApiHelper::EndOccupyLand(int landID, bool isWin, int multiple, GoodsCallback callBack) {
    if (!isWin) {
        DataAnalyticsManager::EndOccupyLandBattle(landID, false);
        return Answer(callBack, kDone, kNoGoods);
    }
    UserModel& model = UserModel::Instance();
    if (landID != model.mUnlcokLandID) return Refuse(callBack, "该领地不能攻占");
    const Static_Chapter_t* land = LevelOfKind(landID, BattleType::Occupy);
    if (!land) return Refuse(callBack, "不存在的领地" + std::to_string(landID));
    if (!PrefaceIsPassed(*land)) return Refuse(callBack, PassPrefaceFirstTip());
    const std::optional<GoodsList> reward = MultipliedReward(*land, multiple);
    if (!reward) return Refuse(callBack, RewardConfigTip());
    // Goods are paid before the model closes the land, the reverse of EndBattle. The reward was
    // already fixed above, so closing the land cannot alter it.
    const GoodsList granted = Grant(*reward);
    model.EndOccupyLand();
    Answer(callBack, kDone, granted);
    GameFunction::ExecTaskEvent(TaskType::OccupyChapter, 1, -1);
    DataAnalyticsManager::EndOccupyLandBattle(landID, true);
}

void ApiHelper::RemoveOccupyLandRed() {
    UserModel::Instance().RemoveOccupyLandRed();
}

void ApiHelper::StartOneByOne(int levelID, int64_t myMantisUID, BattleCallback callBack) {
    UserModel& model = UserModel::Instance();
    if (levelID != model.mOneByOneLevelID) return Refuse(callBack, "该擂台不能攻占");
    // The mantis must be among the player's own, since its uid goes into the model, the battle
    // data and the fight power report.
    if (!model.mMyMantisInfos.contains(myMantisUID)) return Refuse(callBack, "请选择出战螳螂");
    // Past the last duel the next level has no row, so the ladder ends here.
    const Static_Chapter_t* level = LevelOfKind(levelID, BattleType::OneByOne);
    if (!level) return Refuse(callBack, "不存在的擂台关卡" + std::to_string(levelID));
    if (!PrefaceIsPassed(*level)) return Refuse(callBack, PassPrefaceFirstTip());
    // The model is given the uid here because EndOneByOne receives none and reads
    // mOneByOneOnWarMantisUID instead.
    model.StartOneByOne(myMantisUID);
    Answer(callBack, kDone, GameFunction::GenerateBattleData(levelID, myMantisUID));
    DataAnalyticsManager::StartOneByOneBattle(levelID, FightPowerOf(myMantisUID));
}

void ApiHelper::EndOneByOne(int levelID, bool isWin, int multiple, GoodsCallback callBack) {
    UserModel& model = UserModel::Instance();
    // Read before model.EndOneByOne() runs, so both the loss and the win report carry the power of
    // the mantis that fought, whatever that call changes.
    const int64_t power = FightPowerOf(model.mOneByOneOnWarMantisUID);
    if (!isWin) {
        DataAnalyticsManager::EndOneByOneBattle(levelID, power, false);
        return Answer(callBack, kDone, kNoGoods);
    }
    if (levelID != model.mOneByOneLevelID) return Refuse(callBack, "该擂台不能攻占");
    const Static_Chapter_t* level = LevelOfKind(levelID, BattleType::OneByOne);
    if (!level) return Refuse(callBack, "不存在的擂台关卡" + std::to_string(levelID));
    if (!PrefaceIsPassed(*level)) return Refuse(callBack, PassPrefaceFirstTip());
    const std::optional<GoodsList> reward = MultipliedReward(*level, multiple);
    if (!reward) return Refuse(callBack, RewardConfigTip());
    const GoodsList granted = Grant(*reward);
    model.EndOneByOne();
    Answer(callBack, kDone, granted);
    GameFunction::ExecTaskEvent(TaskType::OneByOnePassChapter, 1, -1);
    DataAnalyticsManager::EndOneByOneBattle(levelID, power, true);
}
