/*
 * Plays the roulette that reveals which part a finished bench gives. The result is settled in
 * Collect before the dialog opens; the animation only leads up to it. Start resets the state and
 * lights the first picture, and each fixed step then feeds Advance, which moves the highlight ever
 * more slowly until it rests on the rolled part. Only then does a tap work: it closes this dialog
 * and passes the parameters on to the claim dialog.
 */
#include "screens/mantis/MantisSpecimentSuccessDialog.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "framework/Constant.h"
#include "framework/Log.h"
#include "framework/RandomHelper.h"
#include "framework/SetShown.h"
#include "model/GameUi.h"
#include "screens/kit/ScreenLook.h"
#include "tables/StaticDataInterface.h"

namespace {
using Roulette = MantisSpecimentSuccessDialog;

// A tuning value above 0: with a speed, drop or interval of 0 or below the roulette never stops.
engine::FieldBinder Tuning(const char* name, float Roulette::*member) {
    return engine::Setter<Roulette>(name, [member](Roulette& dialog, const nlohmann::json& v) -> std::string {
        // The returned text is the reason for a refusal, and an empty one means accepted. The
        // member is written only after both checks, so a refused value leaves the default in
        // place.
        if (!v.is_number()) return "expects a number";
        const float value = v.get<float>();
        if (value <= 0) return "must be above 0, or the roulette never stops";
        dialog.*member = value;
        return {};
    });
}
}  // namespace

const engine::FieldTable& MantisSpecimentSuccessDialog::Fields() {
    using engine::Field;
    using S = MantisSpecimentSuccessDialog;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(),
        {Tuning("mChangeInterval", &S::mChangeInterval), Tuning("mSpeed", &S::mSpeed),
         Tuning("mDeSpeed", &S::mDeSpeed), Tuning("mMinSpeed", &S::mMinSpeed),
         Field("mMantisPartObjs", &S::mMantisPartObjs), Field("mMantisHeadImg", &S::mMantisHeadImg),
         Field("mMantisZhua1Img", &S::mMantisZhua1Img), Field("mMantisZhua2Img", &S::mMantisZhua2Img),
         Field("mMantisBodyImg", &S::mMantisBodyImg), Field("mQualityBgImg", &S::mQualityBgImg),
         Field("mIsNewSignObj", &S::mIsNewSignObj), Field("mRemainTxtObj", &S::mRemainTxtObj),
         engine::Handler("ButtonClick", &S::ButtonClick)});
    return table;
}

void MantisSpecimentSuccessDialog::Start() {
    SetShown(mRemainTxtObj, false);
    SetShown(mIsNewSignObj, false);
    mIsCanClose = false;
    ReadParameters();
    ShowPictures();
    mStartIndex = 0;
    // Starting below 0 holds the first picture longer: at speed 2 and interval 0.2 the first
    // switch comes after 0.7 / 2 = 0.35 seconds instead of 0.1.
    mChangeIntervalTemp = -0.5f;
    ShowOnly(0);
}

void MantisSpecimentSuccessDialog::ReadParameters() {
    // Without the parameter the slot keeps its current value, while the other fields fall back to
    // empty ones.
    mSlotIndex = GetParameter<int>("slotIndex").value_or(mSlotIndex);
    mMantisID = GetParameter<std::string>("mantisId").value_or("");
    mMantisPartType = GetParameter<MantisPartType>("mantisPartType").value_or(MantisPartType::None);
    mIsGet = GetParameter<bool>("isGet").value_or(false);
    mCallBack = GetParameter<std::function<void()>>("callBack").value_or(nullptr);
}

void MantisSpecimentSuccessDialog::ShowPictures() {
    const Static_MantisType_t* species = StaticDataInterface::MantisType.GetMantisType(mMantisID);
    // An unknown species leaves the pictures unchanged, but the roulette still runs and can be
    // closed.
    if (!species) {
        Log::Error("不存在的" + mMantisID);
        return;
    }
    ScreenLook::SetSpriteAtRectSize(mQualityBgImg,
                            ScreenLook::Numbered(ScreenLook::kQualityPlate, species->Quality));
    ScreenLook::SetSpriteAtRectSize(mMantisHeadImg, ScreenLook::PartPicture(*species, MantisPartType::Head, 1));
    ScreenLook::SetSpriteAtRectSize(mMantisZhua1Img, ScreenLook::PartPicture(*species, MantisPartType::Claw, 2));
    ScreenLook::SetSpriteAtRectSize(mMantisZhua2Img, ScreenLook::PartPicture(*species, MantisPartType::Body, 3));
    ScreenLook::SetSpriteAtRectSize(mMantisBodyImg, ScreenLook::PartPicture(*species, MantisPartType::Body, 5));
}

void MantisSpecimentSuccessDialog::FixedUpdate() {
    Advance(engine::Time::fixedDeltaTime);
}

// One step of the roulette. The speed never falls below mMinSpeed, so the highlight keeps moving
// until it reaches the rolled body piece whatever the drop per step.
void MantisSpecimentSuccessDialog::Advance(float dt) {
    // Speed scales the passing time, so a slower speed means longer stays: with an interval of 0.2
    // a picture stays 0.1 seconds at speed 2 and 0.25 at 0.8.
    mChangeIntervalTemp += dt * mSpeed;
    if (mChangeIntervalTemp < mChangeInterval || mIsCanClose) return;
    ++mStartIndex;
    // With the defaults the speed goes 2, 1, 0.8, as the last drop is cut off at the minimum.
    // Setting it to exactly mMinSpeed is what lets the stop test below succeed.
    if (mSpeed > mMinSpeed) mSpeed = std::max(mMinSpeed, mSpeed - mDeSpeed);
    const size_t shown = static_cast<size_t>(mStartIndex % 3);
    ShowOnly(shown);
    // Pictures count from 0 and parts from 1, hence the + 1. With the defaults the minimum is
    // reached on the second switch, so part 3 stops there, part 1 on the third and part 2 on the
    // fourth.
    if (mSpeed <= mMinSpeed && static_cast<int>(shown) + 1 == static_cast<int>(mMantisPartType)) Stop();
    mChangeIntervalTemp = 0;
}

void MantisSpecimentSuccessDialog::ShowOnly(size_t index) {
    for (size_t i = 0; i < mMantisPartObjs.size(); ++i)
        SetShown(mMantisPartObjs[i], i == index);
}

void MantisSpecimentSuccessDialog::Stop() {
    // Later fixed steps then add nothing, and mIsCanClose keeps Advance from switching again.
    mSpeed = 0;
    // mIsGet tells whether the species had this part before the roll, so the new sign appears only
    // for a first one.
    SetShown(mIsNewSignObj, !mIsGet);
    SetShown(mRemainTxtObj, true);
    mIsCanClose = true;
}

void MantisSpecimentSuccessDialog::ButtonClick(const std::string& /*name*/) {
    if (!mIsCanClose) return;
    ScreenLook::PlayClick();
    // The parameters are copied out before the close, so that no member is read once the dialog
    // has been closed.
    auto next = std::make_shared<DialogParameters>(DialogParameters{{"slotIndex", mSlotIndex},
                                                                    {"mantisId", mMantisID},
                                                                    {"mantisPartType", mMantisPartType},
                                                                    {"isGet", mIsGet},
                                                                    {"callBack", mCallBack}});
    ScreenLook::Close(this);
    GameUi::CreateDialog(Constant::MantisSepcimentMakeFinishedDialog, next);
}

void MantisSpecimentSuccessDialog::Collect(int slotIndex, const std::string& mantisId,
                                           std::function<void()> callBack) {
    // The upper bound is exclusive, so the roll gives 1, 2 or 3. Whether the part is already owned
    // is also looked up now, because after the claim has recorded it the answer would always be
    // yes.
    const auto part = static_cast<MantisPartType>(RandomHelper::RandomRange(1, 4));
    GameUi::CreateDialog(
        Constant::MantisSpecimentSuccessDialog,
        std::make_shared<DialogParameters>(DialogParameters{{"slotIndex", slotIndex},
                                                            {"mantisId", mantisId},
                                                            {"mantisPartType", part},
                                                            {"isGet", ScreenLook::HasPart(mantisId, part)},
                                                            {"callBack", std::move(callBack)}}));
}
