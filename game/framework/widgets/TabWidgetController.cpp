/*
 * Switches a row of tabs to a chosen index. A click arrives as text through the ButtonClick
 * handler, is parsed, and goes on to RefreshButton, which repaints each background and label and
 * then tells the owner. Code can call RefreshButton directly to select a tab without the click
 * sound.
 */
#include "framework/widgets/TabWidgetController.h"

#include "engine/ui/Image.h"
#include "framework/AudioManager.h"
#include "framework/Utils.h"

namespace {

void SetLabel(const std::vector<engine::Handle<engine::Image>>& labels,
              const std::vector<std::string>& sprites, size_t i) {
    // The lists may differ in length or be empty; a label with no matching sprite stays as it is.
    if (i < labels.size() && i < sprites.size() && labels[i]) labels[i]->sprite = sprites[i];
}

}  // namespace

const engine::FieldTable& TabWidgetController::Fields() {
    static const engine::FieldTable table{
        engine::Field("mButtonBgs", &TabWidgetController::mButtonBgs),
        engine::Field("mButtonTexts", &TabWidgetController::mButtonTexts),
        engine::Field("mNormalSprite", &TabWidgetController::mNormalSprite),
        engine::Field("mSelectSprites", &TabWidgetController::mSelectSprites),
        engine::Field("mTextNormalSprites", &TabWidgetController::mTextNormalSprites),
        engine::Field("mTextSelectSprites", &TabWidgetController::mTextSelectSprites),
        engine::Handler("ButtonClick", &TabWidgetController::ButtonClick)};
    return table;
}

void TabWidgetController::ButtonClick(const std::string& parameter) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound("Sound/UI_ClickTab.mp3", true, 1);
    RefreshButton(Utils::IntParseByString(parameter));
}

void TabWidgetController::RefreshButton(int index) {
    for (size_t i = 0; i < mButtonBgs.size(); ++i) {
        engine::Image* bg = mButtonBgs[i].Get();
        const bool selected = static_cast<int>(i) == index;
        if (bg && selected) {
            bg->sprite = mSelectSprites;
            // Restores full opacity, since a tab without a normal sprite was made transparent
            // while unselected.
            bg->color = {1, 1, 1, 1};
        } else if (bg && !mNormalSprite.empty()) {
            bg->sprite = mNormalSprite;
        } else if (bg) {
            bg->color = {1, 1, 1, 0};
        }
        SetLabel(mButtonTexts, selected ? mTextSelectSprites : mTextNormalSprites, i);
    }
    // Called on each refresh, even for the tab already selected. An index outside the row, such as
    // 5 with three tabs, leaves them all unselected and is still reported.
    if (mCallBack) mCallBack(index);
}
