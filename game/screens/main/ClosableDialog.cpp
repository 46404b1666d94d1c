/*
 * Gives small popups their shared click sound, closing and sprite switching; the audio and dialog
 * managers are looked up on each call, and a missing one is skipped.
 */
#include "screens/main/ClosableDialog.h"

#include "engine/ui/Image.h"
#include "framework/AudioManager.h"
#include "framework/DialogManager.h"

void ClosableDialog::PlayClickSound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayDefaultClickSound();
}

void ClosableDialog::ClickAndClose() {
    PlayClickSound();
    Close();
}

void ClosableDialog::Close() {
    // The dialog may be gone once this returns, so callers should touch no members after Close.
    if (DialogManager* dialogs = DialogManager::Instance()) dialogs->DestroyDialog(this);
}

void ClosableDialog::ShowSpriteOf(const engine::Handle<engine::Image>& image,
                                  const std::vector<std::string>& sprites, size_t index, bool nativeSize) {
    engine::Image* target = image.Get();
    if (!target || index >= sprites.size()) return;
    target->sprite = sprites[index];
    target->overrideSprite.clear();
    if (nativeSize) target->SetNativeSize();
}
