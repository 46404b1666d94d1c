/*
 * Fills one parent card of the egg screen. Init picks between SetNormal for a known parent and
 * SetNull for a missing one, while InitNull serves a screen that has no egg at all. The sex must
 * be stored before anything is drawn, because it decides which way the mantis faces and on which
 * side the quality label sits. The card keeps a copy of the parent, which a tap passes to the
 * details dialog.
 */
#include "screens/egg/BreedItemUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/SetShown.h"
#include "model/GameUi.h"
#include "screens/kit/MantisSpineRoot.h"
#include "screens/kit/ScreenLook.h"
#include "screens/kit/SkillItemUI.h"

const engine::FieldTable& BreedItemUI::Fields() {
    using engine::Field;
    using B = BreedItemUI;
    static const engine::FieldTable table(
        {Field("mZhiZiQualityIcon", &B::mZhiZiQualityIcon), Field("mQualityIcon", &B::mQualityIcon),
         Field("mZhiziTxt", &B::mZhiziTxt), Field("mNoSkillObj", &B::mNoSkillObj),
         Field("mSkillItems", &B::mSkillItems), Field("mAreaImg", &B::mAreaImg),
         Field("mHideMantisObj", &B::mHideMantisObj), Field("mMantisSpine", &B::mMantisSpine),
         Field("mHeartSkeletonGObj", &B::mHeartSkeletonGObj), Field("mSexImg", &B::mSexImg),
         Field("mSex", &B::mSex), Field("mAreaSlotPath", &B::mAreaSlotPath),
         Field("mStarQuality", &B::mStarQuality), engine::Handler("ButtonClick", &B::ButtonClick)});
    return table;
}

void BreedItemUI::Init(const MyMantisInfo* mantisInfo, int sex) {
    mSex = sex;
    mMyMantisInfo = mantisInfo ? std::optional<MyMantisInfo>(*mantisInfo) : std::nullopt;
    if (mantisInfo) return SetNormal(*mantisInfo);
    SetNull(0);
}

// Can also be called without Init, which is why it stores the parent itself; mSex must already be
// right by then.
void BreedItemUI::SetNormal(const MyMantisInfo& mantisInfo) {
    mMyMantisInfo = mantisInfo;
    SetShown(mHideMantisObj, false);
    if (MantisSpineRoot* spine = mMantisSpine.Get()) {
        spine->GetGameObject()->SetActive(true);
        spine->SetMantis(mantisInfo.ID, &mantisInfo);
        // The facing is set only on the first fill, -1 for the father and 1 for the mother; later
        // fills leave it alone.
        if (!mIsSetOpposite) spine->SetOpposite(IsFather() ? -1 : 1);
        mIsSetOpposite = true;
    }
    // Works on the stored copy from here on, so the card draws the same data that a tap will pass
    // on.
    MyMantisInfo& shown = *mMyMantisInfo;
    const MantisProperty& real = shown.GetRealData();
    ScreenLook::SetSprite(mAreaImg, ScreenLook::Numbered(mAreaSlotPath.c_str(), real.specialUnits));
    ScreenLook::SetSprite(mQualityIcon,
                              ScreenLook::Numbered(ScreenLook::kQualityLabel, real.quality));
    // The label is mirrored between the two cards: the father's sits at x -97, the mother's at x
    // 97, both at y 120.
    if (engine::Image* quality = mQualityIcon.Get())
        engine::RectTransform::Of(quality->GetGameObject())
            ->SetAnchoredPosition({IsFather() ? -kQualityX : kQualityX, kQualityY});
    ScreenLook::SetStarQuality(mStarQuality, shown.starQuality);
    ScreenLook::SetText(mZhiziTxt, ScreenLook::Whole(real.finialZiZhi));
    ScreenLook::SetSprite(mZhiZiQualityIcon,
                              ScreenLook::Numbered(ScreenLook::kZiZhiGrade, real.ziZhiScore));
    ScreenLook::ShowTalents(mSkillItems, shown.talentInfos, mNoSkillObj);
}

// Shared by both empty cases. Picture 0 is the pedestal without a parent, and the spine and heart
// are hidden so that only the silhouette remains.
void BreedItemUI::ShowEmptySlot() {
    ScreenLook::SetSprite(mAreaImg, mAreaSlotPath + "0.png");
    SetShown(mMantisSpine, false);
    SetShown(mHeartSkeletonGObj, false);
    SetShown(mHideMantisObj, true);
}

void BreedItemUI::SetNull(int64_t /*uid*/) {
    mMyMantisInfo.reset();
    ShowEmptySlot();
    if (IsFather())
        if (engine::GameObject* placeholder = mHideMantisObj.Get())
            placeholder->GetTransform().localScale.x *= -1;
    for (const auto& item : mSkillItems) SetShown(item, false);
    SetShown(mNoSkillObj, true);
}

// Hides the whole group around the sex icon, which SetNull leaves in place; the talent row is not
// touched here.
void BreedItemUI::InitNull(int64_t /*uid*/, int sex) {
    mSex = sex;
    if (engine::Image* sexImg = mSexImg.Get())
        if (engine::GameObject* group = sexImg->GetGameObject()->GetParent()) group->SetActive(false);
    ShowEmptySlot();
}

void BreedItemUI::ButtonClick(const std::string& /*name*/) {
    // An empty card returns before the click sound, so tapping it gives no response at all.
    if (!mMyMantisInfo) return;
    ScreenLook::PlayClick();
    auto parameters = std::make_shared<DialogParameters>();
    (*parameters)["MantisBaseInfo"] = *mMyMantisInfo;
    GameUi::CreateDialog(Constant::MantisMsgDialog, parameters);
}
