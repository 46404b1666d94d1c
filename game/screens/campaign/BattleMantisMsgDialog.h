/*
 * Declares a battle panel that is reached from two sides: as a dialog through Start and OnDestroy,
 * and as a message handler through MessageCallbackHandler. A single BattleMantisInfo is the input
 * of Init, of the base and attribute refreshes and of the private hero and normal variants, while
 * the talents arrive as a separate list. The widgets are held through handles, and the sliding
 * state is a stored position plus one tween sequence.
 */
#pragma once
#include <any>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "framework/BaseDialog.h"
#include "framework/IMessageHandler.h"
#include "model/BattleMantisInfo.h"

namespace engine {
// Forward declarations are enough here because the header uses these types only as handle
// arguments; code that reaches into a widget has to include its full header.
class GameObject;
class Image;
class Text;
}  // namespace engine
class MantisHeroUIRoot;
class MantisUIRoot;
class SkillItemUI;

// The panel of a fighter tapped in battle: portrait, name, quality, career and kind marks, four
// attributes and the talents. It slides down into place, shows another fighter when told and slides
// up and away when the battle ends.
class BattleMantisMsgDialog : public BaseDialog, public IMessageHandler {
  public:
    static const engine::FieldTable& Fields();

    static constexpr float kSlideDistance = 500;
    static constexpr float kSlideTime = 0.2f;

    void Start() override;
    void OnDestroy() override;
    // The payload is type-erased, so it can be read only as the exact type the sender stored;
    // std::any_cast to another type throws, or gives null in its pointer form.
    void MessageCallbackHandler(const std::string& route, const std::any& msg) override;
    void Init(const BattleMantisInfo& battleMantisInfo);
    void RefreshBaseMsg(const BattleMantisInfo& info);
    void RefreshAttributes(const BattleMantisInfo& info);
    void RefreshSkills(const std::vector<TalentInfo>& talentInfos);
    void OpenDialogAnim();
    void CloseDialogAnim();
    void ButtonClick(const std::string& param);

    engine::Handle<engine::GameObject> mContentTran;
    engine::Handle<engine::Image> mNameBgImg;
    engine::Handle<engine::Image> mAreaSlotImage;
    engine::Handle<MantisUIRoot> mMantisUIRootCtr;
    engine::Handle<MantisHeroUIRoot> mMantisHeroUiRootCtr;
    engine::Handle<engine::Image> mShenOrYiOrNormalImg;
    engine::Handle<engine::Text> mNameTxt;
    engine::Handle<engine::Image> mQualityImg;
    engine::Handle<engine::Image> mCarrerTypeImg;
    std::vector<engine::Handle<engine::Text>> mAttrsTxt;
    std::vector<engine::Handle<SkillItemUI>> mSkillItemUis;
    engine::Handle<engine::GameObject> mNoSkillObj;
    std::string mAreaSlotPath = "Common/ImageRes/MantisQuality/img_dizuo_dizuo";
    engine::Vector3 mOrigonPos;
    engine::SequencePtr mSequence;
    engine::Handle<engine::Text> mStarQuality;

  private:
    void RefreshHero(const BattleMantisInfo& info);
    void RefreshNormal(const BattleMantisInfo& info);
    void Slide(const engine::Vector3& to, std::function<void()> done);
    void ShowStarBox(bool show) const;
};
