/*
 * Fills the detail panel of one mantis and carries out its release and lock buttons. Init keeps
 * its own copy of the record and branches to the filled or the empty look; the filled look reads
 * through LiveRecord, so an owned mantis shows its current state rather than the copy. Both looks
 * set mMantisUid, the uid the buttons act on later, with -1 standing for no mantis. A successful
 * release or lock change is reported to the owner through the callbacks given to Init, which
 * therefore has to run before the buttons are of use.
 */
#include "screens/collection/MantisMsg.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/DialogManager.h"
#include "framework/GameSettings.h"
#include "framework/SetShown.h"
#include "model/ApiHelper.h"
#include "model/GameUi.h"
#include "model/MantisAttributes.h"
#include "model/UserModel.h"
#include "screens/kit/MantisSpineRoot.h"
#include "screens/kit/MantisUIRoot.h"
#include "screens/kit/ScreenLook.h"
#include "screens/kit/SkillItemUI.h"
#include "tables/StaticDataInterface.h"

namespace {

// The plate number shown when there is no record to take a quality from.
constexpr int kEmptyQuality = 107;
// Compared with the count before the release: with 2 owned the release is refused, with 3 the
// question is asked, which matches the tip's minimum of two.
constexpr size_t kMinMantisToRelease = 3;

// The owned record when the uid is one, so its cached view serves; else the given copy.
MantisBaseInfo& LiveRecord(MantisBaseInfo& copy) {
    // Bound by reference, since the result points into the player's map. It must not be kept past
    // the removal of that record, nor past the life of the copy when the uid is not owned.
    auto& owned = UserModel::Instance().mMyMantisInfos;
    const auto it = owned.find(copy.uid);
    return it == owned.end() ? copy : static_cast<MantisBaseInfo&>(it->second);
}

}  // namespace

const engine::FieldTable& MantisMsg::Fields() {
    using engine::Field;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const engine::FieldTable table{Field("mLockObj", &MantisMsg::mLockObj),
                                          Field("mNoLockObj", &MantisMsg::mNoLockObj),
                                          Field("mYuHuaLabelImg", &MantisMsg::mYuHuaLabelImg),
                                          Field("mYuHuaLabelSprites", &MantisMsg::mYuHuaLabelSprites),
                                          Field("mZhiZhiQualityImg", &MantisMsg::mZhiZhiQualityImg),
                                          Field("mPingFenTxt", &MantisMsg::mPingFenTxt),
                                          Field("mAreaSlotImage", &MantisMsg::mAreaSlotImage),
                                          Field("mMantisSpineCtr", &MantisMsg::mMantisSpineCtr),
                                          Field("mMantisUIRootCtr", &MantisMsg::mMantisUIRootCtr),
                                          Field("mMantisQualityBgImg", &MantisMsg::mMantisQualityBgImg),
                                          Field("mPowerTxt", &MantisMsg::mPowerTxt),
                                          Field("mShenOrYiOrNormalImg", &MantisMsg::mShenOrYiOrNormalImg),
                                          Field("mNameTxt", &MantisMsg::mNameTxt),
                                          Field("mQualityImg", &MantisMsg::mQualityImg),
                                          Field("mCarrerTypeImg", &MantisMsg::mCarrerTypeImg),
                                          Field("mAttrsTxt", &MantisMsg::mAttrsTxt),
                                          Field("mSkillItemUis", &MantisMsg::mSkillItemUis),
                                          Field("mNoSkillObj", &MantisMsg::mNoSkillObj),
                                          Field("mStarQuality", &MantisMsg::mStarQuality),
                                          Field("mAreaSlotPath", &MantisMsg::mAreaSlotPath),
                                          engine::Handler("ButtonClick", &MantisMsg::ButtonClick),
                                          engine::Handler("GMButtonClick", &MantisMsg::GMButtonClick)};
    return table;
}

void MantisMsg::Init(const MantisBaseInfo* mantisInfo, bool /*isShowBg*/, UidCallBack sellCallBack,
                     UidCallBack refreshLockAct) {
    // The record is copied because the caller's may be short-lived: MantisMsgDialog passes a
    // pointer to a local of its Start. A null pointer clears what an earlier Init left.
    mMantisBaseInfo = mantisInfo ? std::optional<MantisBaseInfo>(*mantisInfo) : std::nullopt;
    mIsShowBg = true;
    if (!mantisInfo) {
        SetDefaultData();
        return;
    }
    mSellCallBack = std::move(sellCallBack);
    mRefrshLockCallBack = std::move(refreshLockAct);
    SetMantisData();
}

// Exactly one of the two marks shows after this call. Lock uses it once the change has succeeded.
void MantisMsg::SetLockMarks(bool locked) {
    SetShown(mLockObj, locked);
    SetShown(mNoLockObj, !locked);
}

void MantisMsg::SetMoltLabel(bool molted) {
    const size_t index = molted ? 0 : 1;
    // A template with fewer label sprites keeps the label it has instead of reading past the end
    // of the list.
    if (index < mYuHuaLabelSprites.size())
        ScreenLook::SetSprite(mYuHuaLabelImg, mYuHuaLabelSprites[index]);
}

// Needs mMantisBaseInfo to hold a record, as it is dereferenced without a test; Init calls this
// after storing one.
void MantisMsg::SetMantisData() {
    MantisBaseInfo& mantis = LiveRecord(*mMantisBaseInfo);
    const bool owned = UserModel::Instance().mMyMantisInfos.contains(mantis.uid);
    const bool gate = GameFunction::IsUnlockQuickSell();
    // Both marks stay hidden for a mantis the player does not own or while the gate is closed;
    // otherwise isLock picks one of them.
    SetShown(mLockObj, owned && gate && mantis.isLock);
    SetShown(mNoLockObj, owned && gate && !mantis.isLock);
    // From here on Sell and Lock act on this mantis.
    mMantisUid = mantis.uid;
    // Name, power, quality, aptitude, career and attributes come from this computed view, while
    // molts, star offset, talents and type id are read from the record itself.
    const MantisProperty& view = mantis.GetRealData();
    ScreenLook::SetText(mNameTxt, view.name);
    ScreenLook::SetText(mPowerTxt, ScreenLook::Whole(view.fightPower));
    SetShown(mMantisQualityBgImg, mIsShowBg);
    ScreenLook::SetSprite(mMantisQualityBgImg,
                              ScreenLook::Numbered(ScreenLook::kQualityPlate, view.quality));
    const Static_MantisType_t* species = StaticDataInterface::MantisType.GetMantisType(mantis.ID);
    // A type id that is not in the table counts as kind 0, which gives the same stand as the empty
    // look.
    const int kind = species ? species->SpecialUnits : 0;
    // The kind is appended to the path: with the default path, kind 2 gives
    // "Common/ImageRes/MantisQuality/img_dizuo_dizuo2.png".
    ScreenLook::SetSprite(mAreaSlotImage, mAreaSlotPath + std::to_string(kind) + ".png");
    ScreenLook::SetKind({}, mShenOrYiOrNormalImg, kind, false);
    ScreenLook::SetText(mPingFenTxt, ScreenLook::Whole(view.finialZiZhi));
    ScreenLook::SetSprite(mZhiZhiQualityImg,
                              ScreenLook::Numbered(ScreenLook::kZiZhiGrade, view.ziZhiScore));
    SetMoltLabel(mantis.moltTimes != 0);
    ScreenLook::SetStarQuality(mStarQuality, mantis.starQuality);
    ScreenLook::SetSprite(mQualityImg,
                              ScreenLook::Numbered(ScreenLook::kQualityLabel, view.quality));
    ScreenLook::SetSprite(mCarrerTypeImg, ScreenLook::Numbered(ScreenLook::kCareer, view.career));
    // The order must match the order of the texts in mAttrsTxt, as they are paired by index: text
    // 0 shows maximum health, text 1 attack speed, text 2 attack and text 3 move speed. The loop
    // below stops at the shorter list, so two texts would show the first two attributes.
    const AttributeType order[] = {MantisAttributes::MaxHp, MantisAttributes::AttackSpeed,
                                   MantisAttributes::Attack, MantisAttributes::MoveSpeed};
    for (size_t i = 0; i < mAttrsTxt.size() && i < std::size(order); ++i) {
        ScreenLook::SetText(
            mAttrsTxt[i], ScreenLook::RoundedUp(ScreenLook::Attribute(view.attributes, order[i])));
    }
    ScreenLook::ShowTalents(mSkillItemUis, mantis.talentInfos, mNoSkillObj);
    // Undoes the hiding done by an earlier empty look before the picture is set.
    SetShowOrHide(true);
    SetMantis(mantis.ID);
}

void MantisMsg::SetDefaultData() {
    SetShown(mLockObj, false);
    SetShown(mNoLockObj, false);
    // Sell tests for this value and answers with a tip instead of a question.
    mMantisUid = -1;
    ScreenLook::SetText(mPowerTxt, "0");
    ScreenLook::SetText(mNameTxt, Constant::MantisName);
    SetShowOrHide(false);
    for (const auto& text : mAttrsTxt) ScreenLook::SetText(text, "0");
    ScreenLook::SetText(mPingFenTxt, "0");
    ScreenLook::SetSprite(mZhiZhiQualityImg, ScreenLook::Numbered(ScreenLook::kZiZhiGrade, 0));
    ScreenLook::SetSprite(mMantisQualityBgImg,
                              ScreenLook::Numbered(ScreenLook::kQualityPlate, kEmptyQuality));
    for (const auto& icon : mSkillItemUis) SetShown(icon, false);
    SetShown(mNoSkillObj, true);
    SetMoltLabel(false);
    SetShown(mShenOrYiOrNormalImg, false);
    ScreenLook::SetSprite(mAreaSlotImage, mAreaSlotPath + "0.png");
}

void MantisMsg::SetShowOrHide(bool isShow) {
    // Returning the void call ends the method here, so when both handles are set the portrait is
    // left untouched. SetMantis below works the same way.
    if (MantisSpineRoot* spine = mMantisSpineCtr.Get()) return spine->SetShowOrHide(isShow);
    if (MantisUIRoot* portrait = mMantisUIRootCtr.Get()) portrait->SetShowOrHide(isShow);
}

void MantisMsg::SetMantis(const std::string& mantisTypeId) {
    // The record is null while the panel has none, so this public method can be called before
    // Init; the picture then gets the type id alone.
    const MantisBaseInfo* record = mMantisBaseInfo ? &LiveRecord(*mMantisBaseInfo) : nullptr;
    if (MantisSpineRoot* spine = mMantisSpineCtr.Get()) return spine->SetMantis(mantisTypeId, record);
    if (MantisUIRoot* portrait = mMantisUIRootCtr.Get()) portrait->SetMantiParts(mantisTypeId, record);
}

// The parameter names the action; a value not listed here plays the click sound and does nothing
// more.
void MantisMsg::ButtonClick(const std::string& param) {
    ScreenLook::PlayClick();
    if (param == "Sell") return Sell();
    if (param == "CarrerBtn") return GameUi::CreateDialog(Constant::MantisCarrerDialog);
    if (param == "Lock") return Lock(true);
    if (param == "Unlock") Lock(false);
}

void MantisMsg::Sell() {
    if (mMantisUid == -1) return GameUi::AddTipDialog("未选择螳螂");
    if (UserModel::Instance().mMyMantisInfos.size() < kMinMantisToRelease)
        return GameUi::AddTipDialog("持有螳螂不能少于两只");
    DialogManager* dialogs = DialogManager::Instance();
    if (!dialogs) return;
    // The question is answered later, when the panel may be gone or may show another mantis. The
    // handle is checked for null at that time, and the copied uid keeps the answer tied to the
    // mantis that was asked about.
    engine::Handle<MantisMsg> self(this);
    const int64_t uid = mMantisUid;
    dialogs->AddPopDialog("是否进行放生？", [self, uid] {
        if (MantisMsg* panel = self.Get()) panel->Release(uid);
    });
}

// The callback writes to a local through a reference and the flag is read right after the call, so
// this relies on SellMantis running the callback before it returns. Lock relies on LockMantis in
// the same way.
void MantisMsg::Release(int64_t uid) {
    bool released = false;
    ApiHelper::SellMantis(uid,
                          [&released](int code, const GoodsList*) { released = code == ApiHelper::kDone; });
    if (!released) return;
    GameUi::AddTipDialog("成功放生");
    // Kept as the last step, because the owner may close the dialog around this panel here, as
    // MantisMsgDialog does. Nothing after it should touch members.
    if (mSellCallBack) mSellCallBack(uid);
}

void MantisMsg::Lock(bool isLock) {
    const int64_t uid = mMantisUid;
    bool done = false;
    ApiHelper::LockMantis(uid, isLock, [&done](int code) { done = code == ApiHelper::kDone; });
    // On failure the marks stay as they are and the owner is not told, so the panel keeps showing
    // the state before the click.
    if (!done) return;
    GameUi::AddTipDialog(isLock ? "上锁成功" : "开锁成功");
    SetLockMarks(isLock);
    // The test is needed because an owner may pass no callback: MantisMsgDialog gives nullptr,
    // which makes an empty function, and calling that would throw.
    if (mRefrshLockCallBack) mRefrshLockCallBack(uid);
}

void MantisMsg::GMButtonClick(const std::string& parameter) {
    if (!GameSettings::Instance().GM_TOOL_ENBALE || parameter != "addZiZhi" || !mMantisBaseInfo) return;
    GameUi::AddTipDialog("螳螂资质达到最大值");
    const MantisBaseInfo& mantis = LiveRecord(*mMantisBaseInfo);
    const Static_MantisType_t* species = StaticDataInterface::MantisType.GetMantisType(mantis.ID);
    // The row is picked by the species' quality plus the star offset: quality 3 with offset 1
    // reads row 4. An unknown species gives no row, and nothing is changed.
    const Static_Quality_t* row =
        species ? StaticDataInterface::Quality.GetQuality(species->Quality + mantis.starQuality) : nullptr;
    if (!row) return;
    // Passes the gap between the row's span and the extra aptitude held now. With a maximum of
    // 120, a base of 90 and an extra of 10 this is 30 - 10 = 20, and it is 0 once the extra has
    // reached 30.
    UserModel::Instance().UpMyMantisZiZhi(
        mantis.uid, static_cast<float>(row->LastAptitudeMax - row->QualityAptitude) - mantis.extraZiZhi);
}
