/*
 * Checks the player's text, sends it and reports the outcome as a tip. A click passes the local
 * checks first (empty, too long, too soon, network off), and only then is the request made. The
 * request's callbacks hold a handle to the dialog, since it may be closed before the answer comes;
 * the spinner, the tip and the commit time are handled even then.
 */
#include "screens/hud/AppraiseDialog.h"

#include "engine/ui/InputField.h"
#include "framework/GameSettings.h"
#include "framework/LoadingCricleComponent.h"
#include "model/GameUi.h"
#include "services/NetAPI.h"
#include "services/WorldTimeManager.h"

namespace {

constexpr float kSpinnerDelay = 0.5f;

int64_t NowMs() {
    WorldTimeManager* time = WorldTimeManager::Instance();
    return time ? time->TimestampNow() : 0;
}

void ShowSpinner(bool isShow) {
    LoadingCricleComponent* spinner = LoadingCricleComponent::GetInstance();
    if (!spinner) return;
    if (isShow) return spinner->AddLoadingCricle(kSpinnerDelay);
    spinner->RemoveLoadingCricle();
}

}  // namespace

const engine::FieldTable& AppraiseDialog::Fields() {
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(), {engine::Field("mInput", &AppraiseDialog::mInput),
                               engine::Handler("ButtonClick", &AppraiseDialog::ButtonClick)});
    return table;
}

size_t AppraiseDialog::Utf16Length(const std::string& text) {
    size_t units = 0;
    // Counts lead bytes only: "a好😀" takes 1 + 3 + 4 = 8 bytes but gives 1 + 1 + 2 = 4 units.
    for (const unsigned char c : text) {
        if ((c & 0xC0) == 0x80) continue;  // a continuation byte
        units += c >= 0xF0 ? 2 : 1;        // four-byte sequences need a surrogate pair
    }
    return units;
}

void AppraiseDialog::ButtonClick(const std::string& parameter) {
    PlayClickSound();
    if (parameter == "close") return Close();
    if (parameter == "commit") Commit();
}

bool AppraiseDialog::CanCommit(const std::string& text) {
    if (text.empty()) {
        GameUi::AddTipDialog("请填写您的意见和建议");
        return false;
    }
    if (Utf16Length(text) > kMaxUnits) {
        GameUi::AddTipDialog("字数过长，请适当精简");
        return false;
    }
    // After a commit at 1000000 ms, a try at 1059999 is refused and one at 1060000 passes.
    if (mLastCommitTime != 0 && NowMs() - mLastCommitTime < kCommitIntervalMs) {
        GameUi::AddTipDialog("请勿频繁提交");
        return false;
    }
    return true;
}

// The tip and the throttle follow the service's answer; a send without an answer ends by the
// request's own time-out as a failure, and with the network switched off nothing is sent.
void AppraiseDialog::Commit() {
    engine::InputField* input = mInput.Get();
    const std::string text = input ? input->GetText() : std::string();
    // The sending flag is tested first, so a second click during a request is ignored without a
    // tip.
    if (mIsSending || !CanCommit(text)) return;
    if (!GameSettings::Instance().NetEnable) {
        GameUi::AddTipDialog("提交失败，请稍后再试");
        return;
    }
    mIsSending = true;
    ShowSpinner(true);
    engine::Handle<AppraiseDialog> self(this);
    NetAPI::commitIssue(
        text,
        [self] {
            ShowSpinner(false);
            // Only a success starts the waiting time; after a failure the player may retry at
            // once. Being static, the time also holds for a reopened dialog.
            mLastCommitTime = NowMs();
            GameUi::AddTipDialog("提交成功，感谢您的宝贵意见~");
            if (AppraiseDialog* dialog = self.Get()) dialog->Close();
        },
        [self] {
            ShowSpinner(false);
            GameUi::AddTipDialog("提交失败，请稍后再试");
            if (AppraiseDialog* dialog = self.Get()) dialog->mIsSending = false;
        });
}
