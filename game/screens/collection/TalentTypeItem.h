#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "model/TalentInfo.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class SkillItemUI;

// One candidate of a hero talent draw: its icon over the background of its level and its
// description; a tap picks it.
class TalentTypeItem : public engine::Component {
  public:
    using CallBack = std::function<void(const TalentInfo&)>;
    static constexpr const char* kBackground = "Common/ImageRes/SkillQuality/img_shenpin_tianfudi";

    static const engine::FieldTable& Fields();

    void Init(const TalentInfo& talentInfo, CallBack callBack);
    void ButtonClick(const std::string& name);

    engine::Handle<engine::Image> mBgImg;
    engine::Handle<SkillItemUI> mTalentItemUi;
    engine::Handle<engine::Text> mTalentDesTxt;
    CallBack mCallBack;
    TalentInfo mTalentInfo;
};
