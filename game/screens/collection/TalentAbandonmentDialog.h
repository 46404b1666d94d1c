#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "framework/BaseDialog.h"
#include "model/TalentInfo.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class MantisHeroUIRoot;
class SkillItemUI;

// Asks which of a hero's six talents to drop for the new one ("mantisUid", "chooseTalentInfo",
// "callBack"); the first is preselected.
class TalentAbandonmentDialog : public BaseDialog {
  public:
    static const engine::FieldTable& Fields();

    void Start() override;
    void ButtonClick(const std::string& param);
    void ClickCallBack(const std::string& id, int level);

    engine::Handle<SkillItemUI> mUpChooseSkillUi;
    engine::Handle<engine::Text> mTalentDesTxt;
    engine::Handle<MantisHeroUIRoot> mMantisUiRoot;
    engine::Handle<engine::Image> mQualityBgImg;
    std::vector<engine::Handle<SkillItemUI>> mSkillItemUis;
    std::string mCurChoosetTalentID;
    int64_t mMantisUid = -1;
    TalentInfo mOldChooseTalentInfo;

  private:
    void ThrowTalent();
};
