#include "screens/main/ClosableDialog.h"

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
    if (DialogManager* dialogs = DialogManager::Instance()) dialogs->DestroyDialog(this);
}
