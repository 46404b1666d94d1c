/*
 * Runs a grade tab from Init, which reads the lock state, through Choose, which marks the tab and
 * reports its grade. mQulity must be set before Init, because the lock check and the icon both
 * depend on it.
 */
#include "screens/mantis/SpecimenQulityTab.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/SetShown.h"
#include "model/GameUi.h"
#include "screens/kit/ScreenLook.h"

const engine::FieldTable& SpecimenQulityTab::Fields() {
    using engine::Field;
    using S = SpecimenQulityTab;
    static const engine::FieldTable table = {Field("mQulity", &S::mQulity),
                                             Field("mTabIcon", &S::mTabIcon),
                                             Field("mButton", &S::mButton),
                                             Field("mLockObj", &S::mLockObj),
                                             Field("mRewardSignObj", &S::mRewardSignObj),
                                             Field("_TabIconPath", &S::_TabIconPath),
                                             engine::Handler("Click", &S::Click)};
    return table;
}

void SpecimenQulityTab::Init(std::function<void(int)> clickCallBack) {
    mClickCallBack = std::move(clickCallBack);
    // Read only here, so a grade unlocked later needs another Init.
    mIsUnlock = ScreenLook::IsGradeUnlocked(mQulity);
    SetShown(mLockObj, !mIsUnlock);
    SetChoose(false);
}

void SpecimenQulityTab::SetChoose(bool isChoose) {
    mIsChoose = isChoose;
    ScreenLook::SetSpriteAtRectSize(mTabIcon, ScreenLook::TabIcon(_TabIconPath, mQulity, mIsChoose));
}

void SpecimenQulityTab::Click(const std::string& /*name*/) {
    ScreenLook::PlayClick();
    Choose();
}

// Can be called directly to choose a tab without the click sound. It marks only this tab; clearing
// the one chosen before is left to the callback's owner.
void SpecimenQulityTab::Choose() {
    if (mIsChoose) return;
    if (!mIsUnlock) return GameUi::AddTipDialog(ScreenLook::LockedGradeTip(mQulity));
    SetChoose(true);
    if (mClickCallBack) mClickCallBack(mQulity);
}
