/*
 * Changes the saved battle line-up, the chapter and land counters and the duel state in memory.
 * Each change ends by marking the model changed, and writing is left to the save routes. Winning a
 * battle ties two of these together: the finished chapter decides which land gets a red mark, then
 * the chapter counter moves on.
 */
#include <algorithm>

#include "model/UserModel.h"
#include "tables/StaticDataInterface.h"

void UserModel::UpdateBattleMantisPosition(const std::vector<MantisWarPositionInfo>& positions) {
    mBattleMantisPostions.clear();
    for (const MantisWarPositionInfo& position : positions)
        if (mMyMantisInfos.contains(position.uid)) mBattleMantisPostions.push_back(position);
    MarkChanged();
}

void UserModel::AddBattleMantisPosition(const MantisWarPositionInfo& position) {
    mBattleMantisPostions.push_back(position);
    MarkChanged();
}

void UserModel::ChangeBattleMantisPosition(const MantisWarPositionInfo& position) {
    // The loop does not stop at the first match, since adding a position does not check for a uid
    // already in the line-up.
    for (MantisWarPositionInfo& entry : mBattleMantisPostions) {
        if (entry.uid != position.uid) continue;
        entry.px = position.px;
        entry.py = position.py;
    }
    MarkChanged();
}

void UserModel::RemoveBattleMantisPosition(const MantisWarPositionInfo& position) {
    std::erase_if(mBattleMantisPostions,
                  [&](const MantisWarPositionInfo& entry) { return entry.uid == position.uid; });
    MarkChanged();
}

void UserModel::EndBattle() {
    // Must run before the increment: winning chapter 3 looks up the land of chapter 3, then leaves
    // mChapterID at 4.
    AddOccupyLandRed(mChapterID);
    ++mChapterID;
    MarkChanged();
}

void UserModel::EndOccupyLand() {
    ++mUnlcokLandID;
    MarkChanged();
}

void UserModel::AddOccupyLandRed(int chapterID) {
    const int landID = StaticDataInterface::Chapter.GetUnlockOccupyChapterID(chapterID);
    // A land ID of 0 or less means there is nothing to mark.
    if (landID <= 0 || std::find(mRedLandIDs.begin(), mRedLandIDs.end(), landID) != mRedLandIDs.end()) return;
    mRedLandIDs.push_back(landID);
    MarkChanged();
}

void UserModel::RemoveOccupyLandRed() {
    mRedLandIDs.clear();
    MarkChanged();
}

void UserModel::StartOneByOne(int64_t myMantisUID) {
    mOneByOneOnWarMantisUID = myMantisUID;
    MarkChanged();
}

void UserModel::EndOneByOne() {
    ++mOneByOneLevelID;
    MarkChanged();
}
