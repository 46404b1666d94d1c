/*
 * Looks up one owned mantis by uid, reports its species as shown, and fills the dialog from the
 * species table: portrait, quality art, kind badge, name and bonus lines. The bonuses arrive as
 * two semicolon-separated strings that ShowBonusLines pairs by position, with BonusText formatting
 * each amount. Start must fill the name map before that, because the lines take their captions
 * from it.
 */
#include "screens/collection/NewGetMantisDialog.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Log.h"
#include "framework/SetShown.h"
#include "framework/Utils.h"
#include "model/ApiHelper.h"
#include "model/MantisAttributes.h"
#include "model/UserModel.h"
#include "screens/kit/MantisUIRoot.h"
#include "screens/kit/ScreenLook.h"
#include "tables/StaticDataInterface.h"

namespace {

// Smallest bonus counts at which each row object appears: one or two bonuses show the first row,
// three or more show both.
constexpr size_t kFirstRow = 1;
constexpr size_t kSecondRow = 3;

}  // namespace

// Built once on the first call and added to the base dialog's fields. The quoted names do not
// follow a renamed member.
const engine::FieldTable& NewGetMantisDialog::Fields() {
    using engine::Field;
    using D = NewGetMantisDialog;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(),
        {Field("mMantisUiRoot", &D::mMantisUiRoot), Field("mDiBanImg", &D::mDiBanImg),
         Field("mQualityBgImg", &D::mQualityBgImg), Field("mQualityImg", &D::mQualityImg),
         Field("mNameTxt", &D::mNameTxt), Field("mYiOrZhenImg", &D::mYiOrZhenImg),
         Field("mTwoAttributeObj", &D::mTwoAttributeObj), Field("mFourAttributeObj", &D::mFourAttributeObj),
         Field("mAttributeNameTxts", &D::mAttributeNameTxts), Field("mAttributeTxts", &D::mAttributeTxts),
         engine::Handler("ButtonClick", &D::ButtonClick)});
    return table;
}

std::string NewGetMantisDialog::BonusText(float value) {
    // A float such as 0.29 times 100 is 28.99..., which a plain floor shows as 28.
    const double basisPoints = std::round(static_cast<double>(value) * 10000.0);
    std::string text = "+";
    text += std::to_string(static_cast<int64_t>(std::floor(basisPoints / 100.0)));
    text += '%';
    return text;
}

// An unknown uid or species is logged and ends the setup early, leaving the widgets as the layout
// made them. The buttons still work, since ButtonClick needs nothing prepared here.
void NewGetMantisDialog::Start() {
    mAttributeTypeNameDic = {{MantisAttributes::MaxHp, "生命"},
                             {MantisAttributes::Attack, "攻击"},
                             {MantisAttributes::MoveSpeed, "移速"},
                             {MantisAttributes::AttackSpeed, "攻速"}};
    // The fallback -1 takes the same path as any uid that is not owned.
    const int64_t uid = GetParameter<int64_t>("mantisUid").value_or(-1);
    auto& owned = UserModel::Instance().mMyMantisInfos;
    const auto it = owned.find(uid);
    if (it == owned.end()) {
        Log::Error("不存在的" + std::to_string(uid));
        return;
    }
    MyMantisInfo& mantis = it->second;
    // Sent before the table lookup, so the species is reported even when its table row is missing.
    ApiHelper::AddSampleMantisShow(mantis.ID);
    const Static_MantisType_t* species = StaticDataInterface::MantisType.GetMantisType(mantis.ID);
    if (!species) {
        Log::Error("MantisType表中不存在" + mantis.ID);
        return;
    }
    if (MantisUIRoot* portrait = mMantisUiRoot.Get()) portrait->SetMantiParts(mantis.ID, &mantis);
    ScreenLook::SetSprite(mQualityBgImg,
                              ScreenLook::Numbered(ScreenLook::kQualityPlate, species->Quality));
    ScreenLook::SetSprite(mQualityImg,
                              ScreenLook::Numbered(ScreenLook::kQualityLabel, species->Quality));
    ScreenLook::SetSprite(mDiBanImg,
                              ScreenLook::Numbered(ScreenLook::kAreaSlot, species->SpecialUnits));
    // A value of 0 means no badge, so the image is hidden and its sprite is left alone. The slot
    // image above is set for 0 as well.
    SetShown(mYiOrZhenImg, species->SpecialUnits != 0);
    if (species->SpecialUnits != 0)
        ScreenLook::SetSprite(
            mYiOrZhenImg, ScreenLook::Numbered(ScreenLook::kKindBadge, species->SpecialUnits));
    ScreenLook::SetText(mNameTxt, species->Name);
    ShowBonusLines(species->SampleAddAttributyeType, species->SampleAddAttributyeValue);
}

// Kinds decide how many lines appear; amounts only fill them in. With three kinds and two amounts,
// both rows show, the third line reads "+0%" and a fourth label is hidden. Kinds beyond the
// available labels are dropped.
void NewGetMantisDialog::ShowBonusLines(const std::string& types, const std::string& values) {
    // An empty string skips the parser and gives no bonuses, which hides both rows.
    const std::vector<int32_t> kinds =
        types.empty() ? std::vector<int32_t>{} : Utils::ParseIntStrings(types, ';');
    const std::vector<float> amounts =
        values.empty() ? std::vector<float>{} : Utils::ParseFloatStrings(values, ';');
    SetShown(mTwoAttributeObj, kinds.size() >= kFirstRow);
    SetShown(mFourAttributeObj, kinds.size() >= kSecondRow);
    for (size_t i = 0; i < mAttributeNameTxts.size(); ++i) {
        const bool shown = i < kinds.size();
        SetShown(mAttributeNameTxts[i], shown);
        // The two label lists are filled separately in the layout and may differ in length, so the
        // value label needs its own bound.
        if (i < mAttributeTxts.size()) SetShown(mAttributeTxts[i], shown);
        if (!shown) continue;
        // Uses find so that an unlisted kind gives an empty caption; operator[] would add an entry
        // to the map.
        const auto name = mAttributeTypeNameDic.find(static_cast<AttributeType>(kinds[i]));
        ScreenLook::SetText(mAttributeNameTxts[i],
                                name == mAttributeTypeNameDic.end() ? "" : name->second);
        if (i < mAttributeTxts.size())
            ScreenLook::SetText(mAttributeTxts[i], BonusText(i < amounts.size() ? amounts[i] : 0));
    }
}

void NewGetMantisDialog::ButtonClick(const std::string& /*name*/) {
    ScreenLook::PlayClick();
    // The inner test matters because calling an empty std::function throws. The callback runs
    // while the dialog and its parameters still exist.
    if (auto callBack = GetParameter<std::function<void()>>("callBack"); callBack && *callBack) (*callBack)();
    ScreenLook::Close(this);
}
