/*
 * Offers a rewarded ad that finishes the specimen in one slot, as long as the daily allowance is
 * not used up. ShowRemaining computes and displays what is left, and both Start and OfferAd go
 * through it: the first to choose the available or used-up look, the second to decide between the
 * ad and a tip.
 */
#include "screens/main/CommonAdPopDialog.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/UserModel.h"
#include "services/DataConstant.h"
#include "tables/StaticDataInterface.h"

const engine::FieldTable& CommonAdPopDialog::Fields() {
    using engine::Field;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(),
        {Field("mDesTxt", &CommonAdPopDialog::mDesTxt),
         Field("mResumeCountTxt", &CommonAdPopDialog::mResumeCountTxt),
         Field("mAdImg", &CommonAdPopDialog::mAdImg), Field("mAdSprites", &CommonAdPopDialog::mAdSprites),
         Field("mAdBtnImg", &CommonAdPopDialog::mAdBtnImg),
         Field("mAdBtnSprites", &CommonAdPopDialog::mAdBtnSprites),
         engine::Handler("ButtonClick", &CommonAdPopDialog::ButtonClick)});
    return table;
}

// Subtracts the user's used count from the configured cap, so a cap of 5 with 2 used shows "3/5"
// and returns 3.
int CommonAdPopDialog::ShowRemaining() {
    const int cap = StaticDataInterface::Configs.GetIntDataById("ADSpecimenCount");
    const int remaining = cap - UserModel::Instance().mADSpecimenCount;
    if (engine::Text* count = mResumeCountTxt.Get())
        count->text = std::to_string(remaining) + "/" + std::to_string(cap);
    return remaining;
}

void CommonAdPopDialog::Start() {
    const size_t look = ShowRemaining() > 0 ? 0 : 1;
    mSlotIndex = GetParameter<int>("slotIndex").value_or(0);
    ShowSpriteOf(mAdBtnImg, mAdBtnSprites, look);
    ShowSpriteOf(mAdImg, mAdSprites, look);
}

void CommonAdPopDialog::ButtonClick(const std::string& name) {
    PlayClickSound();
    if (name == "AdBtn") OfferAd();
    if (name == "Close") Close();
}

void CommonAdPopDialog::OfferAd() {
    // Counted again at the click rather than kept from Start, since the user's count may have
    // changed while the dialog was open.
    if (ShowRemaining() <= 0) {
        GameUi::AddTipDialog("当日广告次数已用完");
        return;
    }
    GameFunction::ShowRewardAd(DataConstant::AdPosition_SkipSpecimentDelayTime,
                               [self = engine::Handle<CommonAdPopDialog>(this), slot = mSlotIndex] {
                                   // The slot was copied into the lambda, so this call does not
                                   // need the dialog to exist any more.
                                   ApiHelper::QuicklyMakeMantisSpecimen(slot, nullptr);
                                   if (CommonAdPopDialog* dialog = self.Get()) dialog->Close();
                               });
}
