/*
 * Answers the questions the shared line-up list asks about normal mantises: which are owned, how
 * strong each is, how many may be placed and which may join the ones chosen. Each answer is read
 * from the UserModel at the time of the call, with mMyMantisInfos, keyed by uid, as the source.
 * TypeOf turns a uid into its type row, whose name decides whether two mantises clash. BindCell
 * hands a record to a cell, and the cell's clicks come back to MantisWidgetClick.
 */
#include "screens/campaign/NormalMantisScrollView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "model/GameFunction.h"
#include "model/UserModel.h"
#include "screens/campaign/ChapterMantisItem.h"
#include "tables/StaticDataInterface.h"

namespace {

// Null both for a uid that is not in the collection and for a mantis whose ID has no type row, so
// callers test once for both.
const Static_MantisType_t* TypeOf(int64_t uid) {
    const auto& mantises = UserModel::Instance().mMyMantisInfos;
    const auto found = mantises.find(uid);
    return found == mantises.end() ? nullptr
                                   : StaticDataInterface::MantisType.GetMantisType(found->second.ID);
}

}  // namespace

const engine::FieldTable& NormalMantisScrollView::Fields() {
    return MantisLineUpScrollView::Fields();
}

bool NormalMantisScrollView::JudgeIsSmapleName(const MyMantisInfo& mantisInfo) {
    const Static_MantisType_t* type = StaticDataInterface::MantisType.GetMantisType(mantisInfo.ID);
    if (!type) return false;
    const auto& lineUp = UserModel::Instance().mBattleMantisPostions;
    // The comparison is by name, not by ID, so two type rows sharing a name count as the same. A
    // mantis that is itself placed also matches.
    return std::any_of(lineUp.begin(), lineUp.end(), [type](const auto& entry) {
        const Static_MantisType_t* other = TypeOf(entry.uid);
        return other && other->Name == type->Name;
    });
}

std::vector<int64_t> NormalMantisScrollView::CollectionUids() const {
    std::vector<int64_t> uids;
    for (const auto& [uid, info] : UserModel::Instance().mMyMantisInfos) uids.push_back(uid);
    return uids;
}

float NormalMantisScrollView::CurrentPower(int64_t uid) const {
    auto& mantises = UserModel::Instance().mMyMantisInfos;
    const auto found = mantises.find(uid);
    return found == mantises.end() ? 0 : found->second.GetRealData().fightPower;
}

int NormalMantisScrollView::Cap() const {
    return GameFunction::GetNormalBattleSelfOnWarNumber();
}

bool NormalMantisScrollView::Allowed(int64_t uid, const std::vector<int64_t>& chosen) const {
    const Static_MantisType_t* type = TypeOf(uid);
    if (!type) return false;
    // The find needs no end check: TypeOf returned a row, which proves the uid is in the map.
    auto& mantis = UserModel::Instance().mMyMantisInfos.find(uid)->second;
    // Career 3, for example, is looked up as restriction code 103.
    if (Barred(mantis.GetRealData().career + 100)) return false;
    return std::none_of(chosen.begin(), chosen.end(), [type](int64_t other) {
        const Static_MantisType_t* otherType = TypeOf(other);
        return otherType && otherType->Name == type->Name;
    });
}

void NormalMantisScrollView::BindCell(engine::GameObject* cell, int64_t uid, int dataIndex, float power) {
    ChapterMantisItem* item = cell->GetComponent<ChapterMantisItem>();
    if (!item) return;
    auto& mantises = UserModel::Instance().mMyMantisInfos;
    // Uid 0 or one no longer owned gives the cell a null record.
    const auto found = uid ? mantises.find(uid) : mantises.end();
    MyMantisInfo* info = found == mantises.end() ? nullptr : &found->second;
    // The click callback holds a handle instead of this, so a click arriving after the list is
    // gone does nothing.
    item->Init(info, mRestrictionTypes, dataIndex, power,
               [self = engine::Handle<NormalMantisScrollView>(this)](int64_t id, int index) {
                   if (NormalMantisScrollView* list = self.Get()) list->MantisWidgetClick(id, index);
               });
}
