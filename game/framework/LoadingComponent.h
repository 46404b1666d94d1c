#pragma once
#include <functional>
#include <string>

#include "framework/SceneSingleton.h"

// The loading screen of the start scene: progress bar, version text and enter button. Does not yet
// draw its widgets, play the click sound or open the age and feedback dialogs.
class LoadingComponent : public SceneSingleton<LoadingComponent> {
  public:
    void Show(bool showLoading);
    void Hide();
    void Init();
    // Clamped to 0..1.
    virtual void SetProgress(float progress);
    // Stores the enter action and swaps the bar for the enter button.
    void LoadFinish(std::function<void()> callBack);
    void ButtonClickEvent(const std::string& parameter);

    bool IsShown() const { return mShown; }
    bool IsEnterButtonShown() const { return mShown && mEntryButtonShown; }

    float mCurProgress = 0;
    std::string mVersionText;
    std::function<void()> mClickEvent;

  private:
    bool mShown = false;
    bool mEntryButtonShown = false;
};
