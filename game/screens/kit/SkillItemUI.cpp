/*
 * Drives one talent icon: its frame, name, marks and reaction to input. The Init overloads set the
 * input mode and end in Show, which stores the id and level that clicks and holds report later. A
 * click runs the stored choose callback or, without one, opens the description. Pointer events and
 * Update share mIsStartDown and mLastTime to detect a hold, which opens the description in choose
 * mode.
 */
#include "screens/kit/SkillItemUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/AudioManager.h"
#include "framework/Constant.h"
#include "framework/DialogManager.h"
#include "framework/UnityHelper.h"
#include "tables/StaticDataInterface.h"

namespace {

// A prefix completed by the talent level, unlike the two full paths below.
constexpr const char* kFramePath = "Common/ImageRes/SkillQuality/img_liebiao_tianfudi";
constexpr const char* kEmptyFrame = "Common/ImageRes/SkillQuality/img_liebiao_tianfudikong.png";
constexpr const char* kLockedFrame = "Common/ImageRes/SkillQuality/img_liebiao_tianfudisuo.png";

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

const engine::FieldTable& SkillItemUI::Fields() {
    using engine::Field;
    static const engine::FieldTable table{Field("mUnlockObj", &SkillItemUI::mUnlockObj),
                                          Field("mNewGetObj", &SkillItemUI::mNewGetObj),
                                          Field("mLightObj", &SkillItemUI::mLightObj),
                                          Field("mSkillIcon", &SkillItemUI::mSkillIcon),
                                          Field("mNameTxt", &SkillItemUI::mNameTxt),
                                          Field("mIsCanClick", &SkillItemUI::mIsCanClick),
                                          Field("mPing", &SkillItemUI::mPing),
                                          engine::Handler("ButtonClick", &SkillItemUI::ButtonClick)};
    return table;
}

// Holding is switched off in this mode, and isClick decides whether a click does anything.
void SkillItemUI::Init(const std::string& skillID, int level, bool isClick) {
    SetActive(mUnlockObj, false);
    SetLight(false);
    mIsCanPing = false;
    mIsCanClick = isClick;
    Show(skillID, level);
}

void SkillItemUI::Init(const TalentInfo& talentInfo, bool isClick) {
    Init(talentInfo.Id, talentInfo.level, isClick);
}

// Here a click means choosing, so holding is enabled as the way to read the description.
void SkillItemUI::Init(const std::string& skillID, int level, ChooseCallBack callBack) {
    mIsCanClick = true;
    mIsCanPing = true;
    mChooseCallBack = std::move(callBack);
    SetLight(false);
    SetActive(mUnlockObj, false);
    Show(skillID, level);
}

void SkillItemUI::Init(const TalentInfo& talentInfo, ChooseCallBack callBack) {
    Init(talentInfo.Id, talentInfo.level, std::move(callBack));
}

void SkillItemUI::Show(const std::string& skillID, int level) {
    // Stored before the lookup, so the icon reports the new id and level even when the talent is
    // unknown; its frame and name then stay as they were.
    mCurSkillID = skillID;
    mLevel = level;
    const Static_Talent_t* talent = StaticDataInterface::Talent.GetTalentByID(skillID);
    if (!talent) return;
    // The frame depends on the level, not on the talent: level 3 loads
    // "img_liebiao_tianfudi3.png".
    UnityHelper::UpdateSprite(kFramePath + std::to_string(mLevel) + ".png", mSkillIcon);
    if (engine::Text* name = mNameTxt.Get()) name->text = talent->Name;
}

void SkillItemUI::SetSlotLook(bool locked, const std::string& frame) {
    SetActive(mUnlockObj, locked);
    SetLight(false);
    SetActive(mNewGetObj, false);
    UnityHelper::UpdateSprite(frame, mSkillIcon);
    if (engine::Text* name = mNameTxt.Get()) name->text.clear();
    // Makes ButtonClick return at once, without sound, dialog or callback, until an Init enables
    // clicks again.
    mIsCanClick = false;
}

void SkillItemUI::SetNullState() {
    SetSlotLook(false, kEmptyFrame);
}

void SkillItemUI::SetUnlockState() {
    // The locked look: despite its name, mUnlockObj is active while the slot is locked.
    SetSlotLook(true, kLockedFrame);
}

void SkillItemUI::SetLight(bool isChoose) {
    SetActive(mLightObj, isChoose);
}

void SkillItemUI::SetNewGet(bool isNew) {
    // The new mark borrows the choice light, so SetNewGet(false) also removes the light of a
    // chosen icon.
    SetLight(isNew);
    SetActive(mNewGetObj, isNew);
}

void SkillItemUI::OpenDescription() const {
    if (DialogManager* dialogs = DialogManager::Instance())
        dialogs->CreateDialog(Constant::SkillMsgDialog, std::make_shared<DialogParameters>(DialogParameters{
                                                            {"skillID", mCurSkillID}, {"lv", mLevel}}));
}

void SkillItemUI::ButtonClick(const std::string& /*name*/) {
    if (!mIsCanClick) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayDefaultClickSound();
    if (!mChooseCallBack) {
        OpenDescription();
        return;
    }
    // Lit before the callback runs, so a callback that resets the lights has the last word.
    SetLight(true);
    mChooseCallBack(mCurSkillID, mLevel);
}

void SkillItemUI::OnPointerDown(engine::PointerEventData& /*data*/) {
    // The hold is measured from this moment.
    mLastTime = engine::Time::time;
    mIsStartDown = true;
}

void SkillItemUI::OnPointerUp(engine::PointerEventData& /*data*/) {
    // Releasing before the limit cancels the hold.
    mIsStartDown = false;
    mLastTime = engine::Time::time;
}

void SkillItemUI::Update() {
    // The time must exceed mPing: with mPing 0.5 and a press at 10.0, the first frame later than
    // 10.5 opens the description.
    if (!mIsCanPing || !mIsStartDown || engine::Time::time - mLastTime <= mPing) return;
    // Cleared first, so one press opens one dialog however long it lasts.
    mIsStartDown = false;
    OpenDescription();
}
