/*
 * Runs the specimen slots: starting fills a free slot with a mantis type and its time, the quick
 * way sets that time to zero, and ending empties the slot. The parts collected for each mantis
 * type are kept apart from the slots. The last two methods count game starts, normal and by ad,
 * under one shared day flag.
 */
#include <algorithm>

#include "framework/Constant.h"
#include "model/UserModel.h"
#include "tables/StaticDataInterface.h"

void UserModel::StartMakeMantisSpecimen(const std::string& mantisID) {
    const Static_MantisType_t* species = StaticDataInterface::MantisType.GetMantisType(mantisID);
    if (!species) return;
    for (auto& [slot, bench] : mSpecimentSlotInfos) {
        // The first free slot in map order is taken. With none free the loop runs out and the
        // model stays unchanged.
        if (bench.statue != SpecimenSlotStatue::Free) continue;
        bench.mantisID = mantisID;
        bench.statue = SpecimenSlotStatue::Use;
        bench.downTime = species->SpecimenTime;
        MarkChanged();
        return;
    }
}

void UserModel::EndMakeMantisSpecimen(int slotIndex) {
    const auto it = mSpecimentSlotInfos.find(slotIndex);
    if (it == mSpecimentSlotInfos.end()) return;
    // Slot 1 becomes free again, while another slot locks after each use: slot 2 must be set to
    // Free through UpdateSpeimentSlotInfo before it can be started again.
    it->second.statue = slotIndex == 1 ? SpecimenSlotStatue::Free : SpecimenSlotStatue::Lock;
    it->second.mantisID.clear();
    ClearMyMantisCacheData();
    ClearMyHeroMantisCacheData();
    MarkChanged();
}

void UserModel::UpdateSpeimentSlotInfo(int slotIndex, SpecimenSlotStatue slotStatue) {
    const auto it = mSpecimentSlotInfos.find(slotIndex);
    if (it == mSpecimentSlotInfos.end()) return;
    it->second.statue = slotStatue;
    MarkChanged();
}

void UserModel::QuicklyMakeMantisSpecimen(int slotIndex) {
    const auto it = mSpecimentSlotInfos.find(slotIndex);
    if (it == mSpecimentSlotInfos.end()) return;
    // Only the time changes; the slot keeps its mantis and status until it is ended.
    it->second.downTime = 0;
    ++mADSpecimenCount;
    SetDayFlag(Constant::KEY_SPECIMENT_ADS_TIMES);
    MarkChanged();
}

void UserModel::AddSpecimentInfo(const std::string& mantisID, MantisPartType partType) {
    // The index operator creates an empty list for the first part of a mantis type.
    std::vector<MantisPartType>& parts = mSpecimenInfos[mantisID];
    if (std::find(parts.begin(), parts.end(), partType) == parts.end()) parts.push_back(partType);
    MarkChanged();
}

void UserModel::StartPlaySanXianGuiDong() {
    ++mSanXianGuiDongTimes;
    SetDayFlag(Constant::KEY_SMALL_GAME_TIMES);
    MarkChanged();
}

void UserModel::StartPlaySanXianGuiDongByAds() {
    ++mSanXianGuiDongAdsTimes;
    SetDayFlag(Constant::KEY_SMALL_GAME_TIMES);
    MarkChanged();
}
