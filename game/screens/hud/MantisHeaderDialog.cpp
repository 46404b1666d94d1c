/*
 * Fills a header with one mantis from the user model: portrait, kind, grades, fight power, stars
 * and name. ShowMantis does the lookup and hands the record back, so a caller can go on with the
 * same mantis. CloseAndCallBack ends the dialog and then runs the function passed as its callBack
 * parameter.
 */
#include "screens/hud/MantisHeaderDialog.h"

#include <functional>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Log.h"
#include "model/UserModel.h"
#include "screens/kit/MantisUIRoot.h"
#include "screens/kit/ScreenLook.h"

using Look = ScreenLook;

const engine::FieldTable& MantisHeaderDialog::Fields() {
    using engine::Field;
    using D = MantisHeaderDialog;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(),
        {Field("mMantisUiRoot", &D::mMantisUiRoot), Field("mDiBanImg", &D::mDiBanImg),
         Field("mYiOrZhenImg", &D::mYiOrZhenImg), Field("mZhiZhiTxt", &D::mZhiZhiTxt),
         Field("mZhiZiQualityImg", &D::mZhiZiQualityImg), Field("mFightTxt", &D::mFightTxt),
         Field("mQualityImg", &D::mQualityImg), Field("mQualityBgImg", &D::mQualityBgImg),
         Field("mNameTxt", &D::mNameTxt), Field("mStarQuality", &D::mStarQuality)});
    return table;
}

MyMantisInfo* MantisHeaderDialog::ShowMantis(int64_t uid) {
    mMantisUid = uid;
    MyMantisInfo* mantis = UserModel::Instance().FindMyMantis(uid);
    // mMantisUid already holds the new uid here, while the widgets keep what they showed before;
    // callers have to handle the null.
    if (!mantis) {
        Log::Error("不存在的" + std::to_string(uid));
        return nullptr;
    }
    // The grades, power and name come from this view, while the ID for the portrait and the star
    // quality are read from the mantis itself.
    const MantisProperty& view = mantis->GetRealData();
    if (MantisUIRoot* portrait = mMantisUiRoot.Get()) portrait->SetMantiParts(mantis->ID, mantis);
    Look::SetKind(mDiBanImg, mYiOrZhenImg, view.specialUnits, true);
    Look::SetText(mZhiZhiTxt, Look::Whole(view.finialZiZhi));
    Look::SetSprite(mZhiZiQualityImg, Look::Numbered(Look::kZiZhiGrade, view.ziZhiScore));
    Look::SetText(mFightTxt, Look::Whole(view.fightPower));
    Look::SetSprite(mQualityImg, Look::Numbered(Look::kQualityLabel, view.quality));
    Look::SetSprite(mQualityBgImg, Look::Numbered(Look::kQualityPlate, view.quality));
    Look::SetStarQuality(mStarQuality, mantis->starQuality);
    Look::SetText(mNameTxt, view.name);
    return mantis;
}

void MantisHeaderDialog::CloseAndCallBack() {
    Look::Close(this);
    // The parameter is read after the close, so this object must still exist when Look::Close
    // returns. A missing or empty callBack is skipped.
    if (auto callBack = GetParameter<std::function<void()>>("callBack"); callBack && *callBack) (*callBack)();
}
