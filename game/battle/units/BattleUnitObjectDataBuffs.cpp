/*
 * Keeps a unit's running buffs: adding applies the effect at once and either lists the record or
 * folds it into a running unique buff, while the timed pass takes effects back and frees finished
 * records.
 */
#include "battle/units/BattleBuffData.h"
#include "battle/units/BattleUnitObjectData.h"

void BattleUnitObjectData::AddBuffData(std::unique_ptr<BattleBuffData> buff) {
    if (buff->mIsmIsUniqueness) {
        if (BattleBuffData* running = GetBattleBuffDataByUniquenessId(buff->mUniquenessId)) {
            // Stacks of different amounts drift: each stack adds the arriving amount, expiry takes back
            // the running buff's own amount times its stacks.
            if (running->mIsStackable && running->mCurStackableNum != running->mCanStackableNum) {
                running->AddStackableNum(1);
                // The arriving record is freed on return, so only the running one is left to give
                // this amount back.
                buff->AddEffect(*this);
            } else {
                running->ResetBuffTimer();
            }
            return;
        }
    }
    buff->AddEffect(*this);
    mBuffDataList.push_back(std::move(buff));
}

void BattleUnitObjectData::AddBuffDataByValue(AttributeType t, float num, float d) {
    auto buff = std::make_unique<BattleBuffData>();
    buff->Init(t, num, d);
    AddBuffData(std::move(buff));
}

void BattleUnitObjectData::RemoveBuffData(BattleBuffData& buff) {
    buff.RemoveEffect(*this);
}

BattleBuffData* BattleUnitObjectData::GetBattleBuffDataByUniquenessId(const std::string& id) const {
    for (const auto& buff : mBuffDataList)
        if (buff->mIsmIsUniqueness && buff->mUniquenessId == id) return buff.get();
    return nullptr;
}

void BattleUnitObjectData::UpdateBuffData(float time) {
    for (auto& buff : mBuffDataList) buff->battleUpdate(time);
    // Walked from the end, so an erase shifts only entries already visited. The effect is taken
    // back first, because the erase frees the record.
    for (size_t i = mBuffDataList.size(); i-- > 0;) {
        if (!mBuffDataList[i]->mIsOver) continue;
        mBuffDataList[i]->RemoveEffect(*this);
        mBuffDataList.erase(mBuffDataList.begin() + static_cast<std::ptrdiff_t>(i));
    }
}
