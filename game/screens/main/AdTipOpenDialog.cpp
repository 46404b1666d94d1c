/*
 * Fills the egg and inheritance ad popup from one row of a constant table and starts the rewarded
 * ad when its button is clicked. Start picks the row by the adTipType parameter and stores the ad
 * position and the bonus callback; ButtonClick later routes to OfferAd, which uses both. The
 * position doubles as the sign that a valid kind was set up, so Start has to run before a click
 * can lead to an ad.
 */
#include "screens/main/AdTipOpenDialog.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/GameFunction.h"
#include "services/DataConstant.h"

namespace {

// What each offer kind shows and where its ad is placed, in AdTipType order.
struct AdTipKind {
    bool backgroundButton;
    engine::TextAlign alignment;
    const char* adPosition;
    const char* description;
};

// Indexed directly by the AdTipType value, so the rows must keep the enum's order; the three
// sprite arrays are read with the same index. Value 1, for instance, gives the inheritance text,
// centred, with the background button enabled.
constexpr std::array<AdTipKind, 4> kKinds{{
    {false, engine::TextAlign::MiddleLeft, DataConstant::AdPosition_TwinCocoon,
     "恭喜你获得了一枚<color=#FD1D41>高资质卵</color>，开启后<color=#FD1D41>额外</color>获得一只螳螂，"
     "获得<color=#FD1D41>高资质</color>螳螂的概率提升<color=#FD1D41>300%</color>。"},
    {true, engine::TextAlign::MiddleCenter, DataConstant::AdPosition_InevitableInheritance,
     "主螳螂至少会继承副螳螂的一个最高天赋。"},
    {false, engine::TextAlign::MiddleLeft, DataConstant::AdPosition_StableVariation,
     "恭喜你获得了一枚<color=#FD1D41>变异卵</color>，开启后可获得一只<color=#FD1D41>异种螳螂</color>。"},
    {false, engine::TextAlign::MiddleCenter, DataConstant::AdPosition_StableFormula,
     "恭喜你获得了一枚<color=#FD1D41>进化卵</color>，开启后获得一只<color=#FD1D41>进化后的螳螂</color>。"},
}};

}  // namespace

const engine::FieldTable& AdTipOpenDialog::Fields() {
    using engine::Field;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(),
        {Field("mBgBtn", &AdTipOpenDialog::mBgBtn), Field("mTipSprites", &AdTipOpenDialog::mTipSprites),
         Field("mBtnLabelSprites", &AdTipOpenDialog::mBtnLabelSprites),
         Field("mContentDecSprites", &AdTipOpenDialog::mContentDecSprites),
         Field("mTipImg", &AdTipOpenDialog::mTipImg), Field("mBtnLabelImg", &AdTipOpenDialog::mBtnLabelImg),
         Field("mContentDesImg", &AdTipOpenDialog::mContentDesImg),
         Field("mDesText", &AdTipOpenDialog::mDesText),
         engine::Handler("ButtonClick", &AdTipOpenDialog::ButtonClick)});
    return table;
}

void AdTipOpenDialog::Start() {
    mAdTipType = GetParameter<AdTipType>("adTipType").value_or(AdTipType::None);
    mCallBack = GetParameter<std::function<void()>>("callBack").value_or(nullptr);
    const int kind = static_cast<int>(mAdTipType);
    // An unknown kind stops here with mAdPosition still empty, which later makes OfferAd do
    // nothing.
    if (kind < 0 || kind >= static_cast<int>(kKinds.size())) return;
    const auto index = static_cast<size_t>(kind);
    ShowSpriteOf(mTipImg, mTipSprites, index, false);
    ShowSpriteOf(mBtnLabelImg, mBtnLabelSprites, index, true);
    ShowSpriteOf(mContentDesImg, mContentDecSprites, index, true);
    const AdTipKind& shown = kKinds[index];
    if (engine::Button* background = mBgBtn.Get()) background->SetEnabled(shown.backgroundButton);
    if (engine::Text* text = mDesText.Get()) {
        text->alignment = shown.alignment;
        text->text = shown.description;
    }
    mAdPosition = shown.adPosition;
}

void AdTipOpenDialog::ButtonClick(const std::string& name) {
    PlayClickSound();
    if (name == "AdBtn") OfferAd();
    if (name == "CloseBtn") Close();
}

void AdTipOpenDialog::OfferAd() {
    if (mAdPosition.empty()) return;
    // The check blocks the ad only when it was passed, holds a callable and returns false; a
    // missing or empty function lets the ad go ahead.
    if (const auto judge = GetParameter<std::function<bool()>>("JudgeCanAd"); judge && *judge && !(*judge)())
        return;
    // The ad may answer after the dialog is gone; the bonus is still the player's.
    GameFunction::ShowRewardAd(mAdPosition,
                               [self = engine::Handle<AdTipOpenDialog>(this), callBack = mCallBack] {
                                   // mCallBack was copied into the lambda, so this runs without
                                   // touching the dialog; closing comes last and only if the
                                   // handle still finds it.
                                   if (callBack) callBack();
                                   if (AdTipOpenDialog* dialog = self.Get()) dialog->Close();
                               });
}
