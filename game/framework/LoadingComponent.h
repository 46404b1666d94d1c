#pragma once
#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "engine/ui/Text.h"
#include "framework/ProgressBarComponent.h"
#include "framework/SceneSingleton.h"

// The loading screen of the start scene: progress bar, tip and version texts, and the enter button
// that replaces the bar when loading is done. Its objects come from its template; without them it
// still keeps its state.
class LoadingComponent : public SceneSingleton<LoadingComponent> {
  public:
    static const engine::FieldTable& Fields();

    void Start() override;

    void Show(bool showLoading);
    // Hides the screen and resets the bar.
    void Hide();
    // Shows the program's version.
    void Init();
    void SetTip(const std::string& text);
    // Clamped to 0..1.
    virtual void SetProgress(float progress);
    void AddProgress(float addProgress);
    // Stores the enter action and swaps the bar for the enter button.
    void LoadFinish(std::function<void()> callBack);
    // Bound to the screen's buttons: "enterGame", "ageTip", "questionTip".
    void ButtonClickEvent(const std::string& parameter);

    bool IsShown() const { return mShown; }
    bool IsEnterButtonShown() const { return mShown && mEntryButtonShown; }

    engine::Handle<ProgressBarComponent> mProgress;
    engine::Handle<engine::Text> mTipText;
    engine::Handle<engine::Text> mVersionText;
    engine::Handle<engine::GameObject> mRootNode;
    engine::Handle<engine::GameObject> mEntryButton;
    std::function<void()> mClickEvent;
    float mCurProgress = 0;

  private:
    void ShowEnterButton(bool shown);

    bool mShown = false;
    bool mEntryButtonShown = false;
};
