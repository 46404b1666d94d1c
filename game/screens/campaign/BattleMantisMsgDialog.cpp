/*
 * Shows one battle mantis in a dialog that slides in from above, with portrait, name, quality,
 * career, four attributes and skills. Start registers for two messages, plays the opening slide
 * and fills the view from the dialog's parameter; the refresh message fills it again through the
 * same Init. Heroes and normal mantises take separate paths that show one portrait and hide the
 * other, so one dialog can switch between them. The close message slides the content away before
 * closing, while ButtonClick closes at once.
 */
#include "screens/campaign/BattleMantisMsgDialog.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/MessageManager.h"
#include "framework/SetShown.h"
#include "framework/UnityHelper.h"
#include "model/UserModel.h"
#include "screens/collection/MantisHeroUIRoot.h"
#include "screens/kit/MantisUIRoot.h"
#include "screens/kit/ScreenLook.h"
#include "screens/kit/SkillItemUI.h"
#include "skill_assets/AttributeType.h"
#include "tables/StaticDataInterface.h"

namespace {

constexpr const char* kHeroQualityText = "Common/ImageRes/MantisQuality/txt_tongyong_pinzhi8.png";

// A name background keeps the image's own size.
void SetNameBg(const engine::Handle<engine::Image>& image, int quality) {
    if (image.Get())
        UnityHelper::UpdateSprite(ScreenLook::Numbered(ScreenLook::kHeroNameBg, quality), image,
                                  false);
}

}  // namespace

// The table is built on the first call and reused afterwards. It extends the table of BaseDialog,
// so the inherited fields stay part of it, and it lists the ButtonClick handler by name next to
// the fields.
const engine::FieldTable& BattleMantisMsgDialog::Fields() {
    using engine::Field;
    using D = BattleMantisMsgDialog;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(),
        {Field("mContentTran", &D::mContentTran), Field("mNameBgImg", &D::mNameBgImg),
         Field("mAreaSlotImage", &D::mAreaSlotImage), Field("mMantisUIRootCtr", &D::mMantisUIRootCtr),
         Field("mMantisHeroUiRootCtr", &D::mMantisHeroUiRootCtr),
         Field("mShenOrYiOrNormalImg", &D::mShenOrYiOrNormalImg), Field("mNameTxt", &D::mNameTxt),
         Field("mQualityImg", &D::mQualityImg), Field("mCarrerTypeImg", &D::mCarrerTypeImg),
         Field("mAttrsTxt", &D::mAttrsTxt), Field("mSkillItemUis", &D::mSkillItemUis),
         Field("mNoSkillObj", &D::mNoSkillObj), Field("mStarQuality", &D::mStarQuality),
         engine::Handler("ButtonClick", &D::ButtonClick)});
    return table;
}

void BattleMantisMsgDialog::Start() {
    MessageManager& bus = MessageManager::Instance();
    bus.AddListener(Constant::MSG_NOTIFY_CLOSE_BATTLEMANTISMSG, this);
    bus.AddListener(Constant::MSG_NOTIFY_REFRESH_BATTLEMANTISMSG, this);
    // The resting position must be read before OpenDialogAnim moves the content up, because both
    // slides are measured from it.
    if (engine::GameObject* content = mContentTran.Get()) mOrigonPos = content->GetWorldPosition();
    OpenDialogAnim();
    // Without the parameter the dialog still opens, and stays unfilled until a refresh message
    // arrives.
    if (const std::optional<BattleMantisInfo> info = GetParameter<BattleMantisInfo>("BattleMantisInfo"))
        Init(*info);
}

void BattleMantisMsgDialog::OnDestroy() {
    // The running slide and the listeners both refer to this dialog, so they are stopped and
    // removed before the base class finishes the teardown.
    if (mSequence) mSequence->Kill();
    MessageManager::Instance().RemoveListenerAll(this);
    BaseDialog::OnDestroy();
}

void BattleMantisMsgDialog::MessageCallbackHandler(const std::string& route, const std::any& msg) {
    if (route == Constant::MSG_NOTIFY_CLOSE_BATTLEMANTISMSG) return CloseDialogAnim();
    if (route != Constant::MSG_NOTIFY_REFRESH_BATTLEMANTISMSG) return;
    // The pointer form of any_cast gives null for a payload of another type, so such a message is
    // ignored instead of throwing.
    if (const BattleMantisInfo* info = std::any_cast<BattleMantisInfo>(&msg)) Init(*info);
}

void BattleMantisMsgDialog::Init(const BattleMantisInfo& battleMantisInfo) {
    RefreshBaseMsg(battleMantisInfo);
    RefreshAttributes(battleMantisInfo);
    // The skill cells are filled by position, so the talents are copied from the map into a list,
    // in map order.
    std::vector<TalentInfo> talents;
    for (const auto& [id, talent] : battleMantisInfo.talentInfos) talents.push_back(talent);
    RefreshSkills(talents);
}

void BattleMantisMsgDialog::RefreshBaseMsg(const BattleMantisInfo& info) {
    info.isHero ? RefreshHero(info) : RefreshNormal(info);
}

void BattleMantisMsgDialog::RefreshHero(const BattleMantisInfo& info) {
    SetShown(mMantisUIRootCtr, false);
    SetShown(mMantisHeroUiRootCtr, true);
    if (MantisHeroUIRoot* picture = mMantisHeroUiRootCtr.Get()) picture->InitMantisHero(info.ID);
    // The hero path does not use the star box, and an earlier normal mantis may have left it
    // visible.
    ShowStarBox(false);
    const Static_MantisHero_t* row = StaticDataInterface::MantisHero.GetMantisHero(info.ID);
    // The portrait has already been switched by now; without a row the name, quality and career
    // keep their former content.
    if (!row) return;
    ScreenLook::SetText(mNameTxt, row->Name);
    ScreenLook::SetSprite(mQualityImg, kHeroQualityText);
    SetShown(mShenOrYiOrNormalImg, true);
    SetNameBg(mNameBgImg, row->Quality);
    ScreenLook::SetSprite(mCarrerTypeImg,
                              ScreenLook::Numbered(ScreenLook::kCareer, row->CareerTendency));
    ScreenLook::SetSprite(mShenOrYiOrNormalImg,
                              ScreenLook::Numbered(ScreenLook::kHeroQualityLabel, row->Quality));
}

void BattleMantisMsgDialog::RefreshNormal(const BattleMantisInfo& info) {
    SetNameBg(mNameBgImg, 0);
    const Static_MantisType_t* type = StaticDataInterface::MantisType.GetMantisType(info.ID);
    const auto& owned = UserModel::Instance().mMyMantisInfos;
    const auto mantis = owned.find(info.uid);
    // Stays null when the uid is not among the player's own mantises. The portrait then gets no
    // owned data and the star box is hidden, while name, quality and career still come from the
    // type's row.
    const MyMantisInfo* own = mantis == owned.end() ? nullptr : &mantis->second;
    if (!type) return;
    ScreenLook::SetText(mNameTxt, type->Name);
    if (MantisUIRoot* portrait = mMantisUIRootCtr.Get()) portrait->SetMantiParts(info.ID, own);
    SetShown(mMantisUIRootCtr, true);
    SetShown(mMantisHeroUiRootCtr, false);
    if (own)
        ScreenLook::SetStarQuality(mStarQuality, own->starQuality);
    else
        ShowStarBox(false);
    ScreenLook::SetSprite(mQualityImg,
                              ScreenLook::Numbered(ScreenLook::kQualityLabel, type->Quality));
    ScreenLook::SetSprite(mCarrerTypeImg,
                              ScreenLook::Numbered(ScreenLook::kCareer, type->CareerTendency));
    ScreenLook::SetKind(mAreaSlotImage, mShenOrYiOrNormalImg, type->SpecialUnits, false);
}

void BattleMantisMsgDialog::ShowStarBox(bool show) const {
    engine::Text* star = mStarQuality.Get();
    // The box is the parent of the star text, so hiding it takes along whatever else sits in it.
    // Without the text there is no way to reach the box and nothing happens.
    engine::GameObject* box = star ? star->GetGameObject()->GetParent() : nullptr;
    if (box) box->SetActive(show);
}

void BattleMantisMsgDialog::RefreshAttributes(const BattleMantisInfo& info) {
    // The order here must match the order of the texts in mAttrsTxt: the first text shows MaxHp,
    // the second AttackSpeed, then Attack and MoveSpeed.
    static constexpr AttributeType kShown[] = {AttributeType::MaxHp, AttributeType::AttackSpeed,
                                               AttributeType::Attack, AttributeType::MoveSpeed};
    // Bounded by both lists, so with three texts MoveSpeed is left out, and a fifth text would
    // stay untouched.
    for (size_t i = 0; i < mAttrsTxt.size() && i < std::size(kShown); ++i)
        ScreenLook::SetText(
            mAttrsTxt[i], ScreenLook::RoundedUp(ScreenLook::Attribute(info.attributes, kShown[i])));
}

void BattleMantisMsgDialog::RefreshSkills(const std::vector<TalentInfo>& talentInfos) {
    SetShown(mNoSkillObj, talentInfos.empty());
    for (size_t i = 0; i < mSkillItemUis.size(); ++i) {
        SkillItemUI* cell = mSkillItemUis[i].Get();
        if (!cell) continue;
        // Cells without a talent are hidden, which also clears leftovers from a mantis shown
        // before. With 2 talents and 4 cells, the first two are filled and the others hidden;
        // talents beyond the last cell are not shown.
        cell->GetGameObject()->SetActive(i < talentInfos.size());
        if (i < talentInfos.size()) cell->Init(talentInfos[i], true);
    }
}

void BattleMantisMsgDialog::Slide(const engine::Vector3& to, std::function<void()> done) {
    // Only one slide may run at a time, or the old and the new one would both move the content.
    if (mSequence) mSequence->Kill();
    engine::GameObject* content = mContentTran.Get();
    if (!content) {
        // With nothing to move, the callback runs at once, so closing still works without the
        // content object.
        if (done) done();
        return;
    }
    mSequence = engine::Tweens::NewSequence();
    mSequence->Append(engine::Tweens::Move(content, to, kSlideTime));
    // Appended after the move, so it runs once the slide has ended.
    if (done) mSequence->AppendCallback(std::move(done));
    mSequence->SetTarget(content);
}

void BattleMantisMsgDialog::OpenDialogAnim() {
    engine::Vector3 above = mOrigonPos;
    above.y += kSlideDistance;
    if (engine::GameObject* content = mContentTran.Get()) {
        // A slide still running could overwrite the start position set on the next line, so it is
        // killed first.
        if (mSequence) mSequence->Kill();
        content->SetWorldPosition(above);
    }
    Slide(mOrigonPos, nullptr);
}

void BattleMantisMsgDialog::CloseDialogAnim() {
    engine::Vector3 above = mOrigonPos;
    above.y += kSlideDistance;
    // ButtonClick may close the dialog while this slide is running, so the callback holds a handle
    // instead of a bare pointer and does nothing once the dialog is gone.
    Slide(above, [self = engine::Handle<BattleMantisMsgDialog>(this)] {
        if (BattleMantisMsgDialog* dialog = self.Get()) ScreenLook::Close(dialog);
    });
}

void BattleMantisMsgDialog::ButtonClick(const std::string& /*param*/) {
    ScreenLook::PlayClick();
    // Closes without the slide.
    ScreenLook::Close(this);
}
