#include "framework/LoadingComponent.h"

#include <algorithm>

void LoadingComponent::Show(bool /*showLoading*/) {
    mShown = true;
}

void LoadingComponent::Hide() {
    mShown = false;
    SetProgress(0);
}

void LoadingComponent::Init() {
    mVersionText = MANTIS_VERSION;
}

void LoadingComponent::SetProgress(float progress) {
    mCurProgress = std::clamp(progress, 0.0f, 1.0f);
}

void LoadingComponent::LoadFinish(std::function<void()> callBack) {
    mClickEvent = std::move(callBack);
    mEntryButtonShown = true;
}

// A hidden screen's buttons cannot be pressed.
void LoadingComponent::ButtonClickEvent(const std::string& parameter) {
    if (parameter != "enterGame" || !IsEnterButtonShown() || !mClickEvent) return;
    mClickEvent();
}
