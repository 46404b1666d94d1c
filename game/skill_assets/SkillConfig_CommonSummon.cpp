/*
 * Reads the summon template and its list of summon entries. ReadSummon handles one entry, since
 * CommonSummonConfig is a plain struct with no reading code of its own, and ReadFields calls it
 * for each item of the list.
 */
#include "skill_assets/SkillConfig_CommonSummon.h"

#include "skill_assets/SkillAssetReader.h"

using Vorn::Combat::SkillAssetReader;

namespace {

void ReadSummon(SkillAssetReader& reader, CommonSummonConfig& summon) {
    reader.Field("mDelayTime", summon.mDelayTime);
    reader.Field("mScale", summon.mScale);
    reader.Field("mEnemyId", summon.mEnemyId);
    reader.Field("mIsAroundOwner", summon.mIsAroundOwner);
    reader.Field("mIsAttributeWithCreater", summon.mIsAttributeWithCreater);
    reader.Field("mAttributeRatio", summon.mAttributeRatio);
    // The flag, the single offset and the range are all read whatever the flag says, and likewise
    // for Y, so the choice between them is left to the user of the entry.
    reader.Field("mIsFixX", summon.mIsFixX);
    reader.Field("mOffsetX", summon.mOffsetX);
    reader.Field("mOffsetXRange", summon.mOffsetXRange);
    reader.Field("mIsFixY", summon.mIsFixY);
    reader.Field("mOffsetY", summon.mOffsetY);
    reader.Field("mOffsetYRange", summon.mOffsetYRange);
}

}  // namespace

void SkillConfig_CommonSummon::ReadFields(SkillAssetReader& reader) {
    SkillConfigBase::ReadFields(reader);
    reader.Field("mSummonDelayTime", mSummonDelayTime);
    reader.Field("mActionName", mActionName);
    reader.Field("mNeedTime", mNeedTime);
    reader.Field("mTalkDelayTime", mTalkDelayTime);
    reader.Field("mTalkString", mTalkString);
    reader.Field("mBehindShakeTime", mBehindShakeTime);
    reader.Field("mAfterShakeTime", mAfterShakeTime);
    reader.Field("mIsRandomSummonMode", mIsRandomSummonMode);
    reader.Field("mRandomSummonRange", mRandomSummonRange);
    reader.Field("mRandomSummonNum", mRandomSummonNum);
    // Entries are appended in the order they are read, which matters because random mode summons
    // from the first one.
    reader.ObjectList("mSummons",
                      [this](SkillAssetReader& item) { ReadSummon(item, mSummons.emplace_back()); });
}
