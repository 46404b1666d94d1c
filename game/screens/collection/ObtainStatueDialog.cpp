/*
 * Shows one prop's description, icon and quality frame, looked up by the id in the dialog
 * parameters. Closing is delayed: the button starts a fade, and only its end sends the prop id to
 * listeners and closes the dialog. The id is therefore kept in a member from Start until then.
 */
#include "screens/collection/ObtainStatueDialog.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/Log.h"
#include "framework/MessageManager.h"
#include "screens/kit/ScreenLook.h"
#include "tables/StaticDataInterface.h"

namespace {

constexpr const char* kPropFrame = "Common/ImageRes/GoodQuality/img_tongyong_daojudi";

}  // namespace

// Built once on the first call; the quoted names, including the handler's, are independent of
// later member renames.
const engine::FieldTable& ObtainStatueDialog::Fields() {
    using engine::Field;
    using D = ObtainStatueDialog;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(),
        {Field("mCanvasGroup", &D::mCanvasGroup), Field("mQualityBgImg", &D::mQualityBgImg),
         Field("mStatueIconImg", &D::mStatueIconImg), Field("mDesTxt", &D::mDesTxt),
         engine::Handler("CloseBtnClick", &D::CloseBtnClick)});
    return table;
}

// If the prop is missing from the table the error is logged and the widgets stay untouched, but
// the dialog can still be closed and sends the same id.
void ObtainStatueDialog::Start() {
    mPropID = GetParameter<std::string>("propID").value_or("");
    const Static_Prop_t* prop = StaticDataInterface::Props.GetProps(mPropID);
    if (!prop) {
        Log::Error("Props表中不存在" + mPropID);
        return;
    }
    ScreenLook::SetText(mDesTxt, prop->Des);
    ScreenLook::SetSprite(mStatueIconImg, "Common/ImageRes/Props/" + prop->Icon + ".png");
    ScreenLook::SetSprite(mQualityBgImg, ScreenLook::Numbered(kPropFrame, prop->Quality));
}

// Stops a running fade, so its closing callback does not fire for a dialog being destroyed.
void ObtainStatueDialog::OnDestroy() {
    if (mSequeue) mSequeue->Kill();
    BaseDialog::OnDestroy();
}

void ObtainStatueDialog::CloseBtnClick(const std::string& /*name*/) {
    ScreenLook::PlayClick();
    // A second tap restarts the fade from where it is; only a completed fade tells the widget.
    if (mSequeue) mSequeue->Kill();
    // The tween holds handles, so a destroyed canvas group reads as alpha 0 and is not written to.
    engine::Handle<engine::CanvasGroup> group = mCanvasGroup;
    engine::Handle<ObtainStatueDialog> self(this);
    mSequeue = engine::Tweens::NewSequence();
    mSequeue->Append(engine::Tweens::To<float>([group] { return group ? group->alpha : 0.0f; },
                                               [group](float alpha) {
                                                   if (engine::CanvasGroup* g = group.Get()) g->alpha = alpha;
                                               },
                                               0.0f, kFadeTime));
    // Appended after the fade, so it runs once alpha has reached 0. The message goes out before
    // Close because it still reads mPropID from the dialog.
    mSequeue->AppendCallback([self] {
        ObtainStatueDialog* dialog = self.Get();
        if (!dialog) return;
        MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_PLAT_ANIM_STATUE, dialog->mPropID);
        ScreenLook::Close(dialog);
    });
    mSequeue->SetTarget(GetGameObject());
}
