/*
 * Reads the common skill settings first, then the shadow's resource through Resource and the
 * action's name and three times through Field.
 */
#include "skill_assets/named/SkillConfig_ShanowMagic.h"

#include "skill_assets/SkillAssetReader.h"

void SkillConfig_ShanowMagic::ReadFields(Vorn::Combat::SkillAssetReader& reader) {
    SkillConfig_Common::ReadFields(reader);
    reader.Resource("mShadowMagicRes", mShadowMagicRes);
    reader.Field("mMagicActionName", mMagicActionName);
    reader.Field("mMagicActionTime", mMagicActionTime);
    reader.Field("mMagicNeedTime", mMagicNeedTime);
    reader.Field("mMagicKeyTime", mMagicKeyTime);
}
