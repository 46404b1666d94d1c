#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "engine/ui/PointerEvents.h"
#include "model/TalentInfo.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The icon of one talent at a level: its level frame and name, empty-slot, locked-slot, selected
// and new-talent looks. In display mode a click opens the talent's description; in chooser mode a
// click reports the choice and a long press opens the description.
class SkillItemUI : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler {
  public:
    using ChooseCallBack = std::function<void(const std::string&, int)>;

    static const engine::FieldTable& Fields();

    // Display mode; a chooser callback set earlier stays.
    void Init(const std::string& skillID, int level, bool isClick);
    void Init(const TalentInfo& talentInfo, bool isClick);
    // Chooser mode.
    void Init(const std::string& skillID, int level, ChooseCallBack callBack);
    void Init(const TalentInfo& talentInfo, ChooseCallBack callBack);
    void SetNullState();
    void SetUnlockState();
    void SetLight(bool isChoose);
    void SetNewGet(bool isNew);
    void ButtonClick(const std::string& name);
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void Update() override;

    const std::string& CurSkillID() const { return mCurSkillID; }
    int CurLevel() const { return mLevel; }

    engine::Handle<engine::GameObject> mUnlockObj, mNewGetObj, mLightObj;
    engine::Handle<engine::Image> mSkillIcon;
    engine::Handle<engine::Text> mNameTxt;
    std::string mCurSkillID;
    bool mIsCanClick = true;
    int mLevel = 0;
    bool mIsCanPing = false;
    ChooseCallBack mChooseCallBack;
    float mPing = 0.2f;
    float mLastTime = 0;
    bool mIsStartDown = false;

  private:
    void Show(const std::string& skillID, int level);
    void SetSlotLook(bool locked, const std::string& frame);
    void OpenDescription() const;
};
