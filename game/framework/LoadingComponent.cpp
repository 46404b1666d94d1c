/*
 * Drives a loading screen through progress, a finished state and a click that leaves it. Progress
 * calls update a clamped value and the bar; LoadFinish stores an action and swaps the bar for the
 * enter button, whose click runs that action. The widgets are optional, so each is tested before
 * use while the state fields change regardless. LoadFinish has to come after Start, because Start
 * hides the button again.
 */
#include "framework/LoadingComponent.h"

#include "engine/core/GameObject.h"
#include "framework/AudioManager.h"
#include "framework/Constant.h"
#include "framework/DialogManager.h"
#include "framework/MathHelper.h"

const engine::FieldTable& LoadingComponent::Fields() {
    static const engine::FieldTable table{
        engine::Field("mProgress", &LoadingComponent::mProgress),
        engine::Field("mTipText", &LoadingComponent::mTipText),
        engine::Field("mVersionText", &LoadingComponent::mVersionText),
        engine::Field("mRootNode", &LoadingComponent::mRootNode),
        engine::Field("mEntryButton", &LoadingComponent::mEntryButton),
        engine::Handler("ButtonClickEvent", &LoadingComponent::ButtonClickEvent)};
    return table;
}

void LoadingComponent::Start() {
    ShowEnterButton(false);
}

void LoadingComponent::ShowEnterButton(bool shown) {
    mEntryButtonShown = shown;
    if (mEntryButton) mEntryButton->SetActive(shown);
    // Bar and button are opposites: exactly one of them is meant to be active.
    if (mProgress) mProgress->GetGameObject()->SetActive(!shown);
}

void LoadingComponent::Show(bool /*showLoading*/) {
    mShown = true;
    if (mRootNode) mRootNode->SetActive(true);
}

// Which of bar and button was chosen is left alone, so a later Show brings back the same one.
void LoadingComponent::Hide() {
    mShown = false;
    if (mRootNode) mRootNode->SetActive(false);
    SetProgress(0);
}

void LoadingComponent::Init() {
    if (mVersionText) mVersionText->text = MANTIS_VERSION;
}

void LoadingComponent::SetTip(const std::string& text) {
    if (mTipText) mTipText->text = text;
}

void LoadingComponent::SetProgress(float progress) {
    mCurProgress = MathHelper::CompareNumber(0.0f, 1.0f, progress);
    if (mProgress) mProgress->SetProgress(mCurProgress);
}

void LoadingComponent::AddProgress(float addProgress) {
    // Adds to the clamped value, so overshoot is lost: 0.9 plus 0.3 gives 1, and adding -0.2 then
    // gives 0.8.
    SetProgress(mCurProgress + addProgress);
}

void LoadingComponent::LoadFinish(std::function<void()> callBack) {
    // Stored before the button appears, so a visible button already has its action.
    mClickEvent = std::move(callBack);
    ShowEnterButton(true);
}

// The enter action runs only while its button shows, so a second press after leaving does nothing.
void LoadingComponent::ButtonClickEvent(const std::string& parameter) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayDefaultClickSound();
    if (parameter == "enterGame") {
        if (IsEnterButtonShown() && mClickEvent) mClickEvent();
        return;
    }
    // An unknown parameter leaves the name null and opens nothing; the click sound has played all
    // the same.
    const char* dialog = parameter == "ageTip"        ? Constant::SuitableAgeDialog
                         : parameter == "questionTip" ? Constant::AppraiseDialog
                                                      : nullptr;
    if (dialog && DialogManager::Instance()) DialogManager::Instance()->CreateDialog(dialog);
}
