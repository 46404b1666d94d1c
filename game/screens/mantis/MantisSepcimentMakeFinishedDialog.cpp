/*
 * Shows a specimen part of one species with its portrait, picture and rewards, and lets the player
 * finish the making. Start reads the opener's parameters into members, and the Show methods draw
 * from those and from the species row. If the part is not yet marked as obtained, a single delayed
 * flash follows on the portrait. ButtonClick sends the finish request and closes at once, so
 * whatever follows the answer is carried by the request's callback and not by the dialog.
 */
#include "screens/mantis/MantisSepcimentMakeFinishedDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Log.h"
#include "framework/SetShown.h"
#include "framework/Utils.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "screens/kit/MantisUIRoot.h"
#include "screens/kit/ScreenLook.h"
#include "screens/main/GoodsItem.h"
#include "tables/StaticDataInterface.h"

const engine::FieldTable& MantisSepcimentMakeFinishedDialog::Fields() {
    using engine::Field;
    using S = MantisSepcimentMakeFinishedDialog;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(),
        {Field("mMantisUiRoot", &S::mMantisUiRoot), Field("mNameTxt", &S::mNameTxt),
         Field("mMantisTypeImg", &S::mMantisTypeImg), Field("mMantisTypeSprites", &S::mMantisTypeSprites),
         Field("mMantisHeadImg", &S::mMantisHeadImg), Field("mMantisZhua1Img", &S::mMantisZhua1Img),
         Field("mMantisZhua2Img", &S::mMantisZhua2Img), Field("mMantisBodyImg", &S::mMantisBodyImg),
         Field("mRewardItems", &S::mRewardItems), Field("mHaveGetObjs", &S::mHaveGetObjs),
         Field("mSpineObj", &S::mSpineObj), engine::Handler("ButtonClick", &S::ButtonClick),
         engine::Handler("CloseBtnClick", &S::CloseBtnClick)});
    return table;
}

void MantisSepcimentMakeFinishedDialog::Start() {
    // Hidden before anything else, so that it stays hidden on both early returns below.
    SetShown(mSpineObj, false);
    mSlotIndex = GetParameter<int>("slotIndex").value_or(0);
    mMantisID = GetParameter<std::string>("mantisId").value_or("");
    mMantisPartType = GetParameter<MantisPartType>("mantisPartType").value_or(MantisPartType::None);
    mIsGet = GetParameter<bool>("isGet").value_or(false);
    // A missing parameter gives an empty function, which is why ButtonClick tests it before
    // calling.
    mCallBack = GetParameter<std::function<void()>>("callBack").value_or(nullptr);
    const Static_MantisType_t* species = StaticDataInterface::MantisType.GetMantisType(mMantisID);
    if (!species) {
        Log::Error("不存在的" + mMantisID);
        return;
    }
    ScreenLook::SetText(mNameTxt, species->Name);
    ShowPortrait();
    ShowPart(*species);
    ShowRewards(*species);
    for (const auto& mark : mHaveGetObjs) SetShown(mark, false);
    if (mIsGet) return;
    SetShown(mSpineObj, true);
    engine::Handle<MantisUIRoot> portrait = mMantisUiRoot;
    const MantisPartType part = mMantisPartType;
    // The callback holds copies of the handle and the part instead of the dialog, and resolves the
    // handle only when the delay is over.
    StartSchedulerOnce(
        [portrait, part] {
            if (MantisUIRoot* root = portrait.Get()) root->SetMantisSpecimentOnePartDoLight(part);
        },
        kFlashDelay);
}

void MantisSepcimentMakeFinishedDialog::ShowPortrait() {
    MantisUIRoot* root = mMantisUiRoot.Get();
    if (!root) return;
    root->SetMantisSpecimentParts(mMantisID, -1);
    root->SetMantisSpecimentLightOrMark(mMantisID);
    // Set last, so that the pass over the whole species does not overwrite the state of the part
    // this dialog is about.
    root->SetMantisSpecimentOnePartLight(mMantisPartType, mIsGet);
}

void MantisSepcimentMakeFinishedDialog::ShowPicture(const engine::Handle<engine::Image>& image,
                                                    const Static_MantisType_t& species, MantisPartType part,
                                                    int suffix) {
    ScreenLook::SetSpriteAtRectSize(image, ScreenLook::PartPicture(species, part, suffix));
    SetShown(image, true);
}

void MantisSepcimentMakeFinishedDialog::ShowPart(const Static_MantisType_t& species) {
    // Labels are stored from index 0 while part values are shifted by one: value 1 uses sprite 0.
    // Value 0 gives -1, which fails the test and leaves the label image as it was.
    const int label = static_cast<int>(mMantisPartType) - 1;
    if (label >= 0 && static_cast<size_t>(label) < mMantisTypeSprites.size())
        ScreenLook::SetSpriteAtRectSize(mMantisTypeImg, mMantisTypeSprites[static_cast<size_t>(label)]);
    switch (mMantisPartType) {
        case MantisPartType::Body:
            return ShowPicture(mMantisBodyImg, species, MantisPartType::Body, 5);
        case MantisPartType::Claw:
            ShowPicture(mMantisZhua1Img, species, MantisPartType::Claw, 2);
            return ShowPicture(mMantisZhua2Img, species, MantisPartType::Body, 3);
        case MantisPartType::Head:
            return ShowPicture(mMantisHeadImg, species, MantisPartType::Head, 1);
        default:
            return;
    }
}

void MantisSepcimentMakeFinishedDialog::ShowRewards(const Static_MantisType_t& species) {
    const std::vector<std::string> ids = Utils::ParseStrings(species.RewardProp, ';');
    const std::vector<int64_t> counts = Utils::ParseLongStrings(species.RewardPropNum, ';');
    for (size_t i = 0; i < mRewardItems.size(); ++i) {
        GoodsItem* cell = mRewardItems[i].Get();
        if (!cell) continue;
        // Ids and counts are matched by position. With "Gold;Diamond" and "100;5", cell 0 shows
        // 100 Gold, cell 1 shows 5 Diamond and further cells are hidden. An id with no matching
        // count shows 0, and ids beyond the last cell are not displayed.
        SetShown(mRewardItems[i], i < ids.size());
        if (i < ids.size()) cell->InitProp(ids[i], i < counts.size() ? counts[i] : 0, true);
    }
}

void MantisSepcimentMakeFinishedDialog::ButtonClick(const std::string& /*name*/) {
    ScreenLook::PlayClick();
    // Copied to a local so that the answer's callback does not need this dialog, which is closed
    // below without waiting.
    std::function<void()> callBack = mCallBack;
    ApiHelper::EndMakeMantisSpecimen(mSlotIndex, mMantisPartType,
                                     [callBack](int code, const GoodsList* goods) {
                                         // On any other code neither the opener's callback nor the
                                         // reward dialog runs. On success the opener is told
                                         // first, and rewards open only if the list is present and
                                         // not empty.
                                         if (code != ApiHelper::kDone) return;
                                         if (callBack) callBack();
                                         if (goods && !goods->empty()) GameFunction::OpenRewardDialog(goods);
                                     });
    ScreenLook::Close(this);
}

// Closes without sending the finish request, so the opener's callback is not run either.
void MantisSepcimentMakeFinishedDialog::CloseBtnClick(const std::string& /*name*/) {
    ScreenLook::PlayClick();
    ScreenLook::Close(this);
}
