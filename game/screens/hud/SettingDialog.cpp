/*
 * Shows the player's progress and switches sound and music through AudioManager. Start copies the
 * manager's state into the two flags, and each switch flips its flag, redraws its mark and writes
 * the flag back. ButtonClick routes the template's buttons by their parameter string.
 */
#include "screens/hud/SettingDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/AudioManager.h"
#include "framework/GameSettings.h"
#include "framework/SetShown.h"
#include "model/UserModel.h"
#include "services/SDKManager.h"
#include "tables/StaticDataInterface.h"

const engine::FieldTable& SettingDialog::Fields() {
    using engine::Field;
    using D = SettingDialog;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(),
        {Field("text_mLevel", &D::text_mLevel), Field("text_mHandBook", &D::text_mHandBook),
         Field("obj_mSoundChoose", &D::obj_mSoundChoose), Field("obj_mMusicChoose", &D::obj_mMusicChoose),
         Field("mYinSiButton", &D::mYinSiButton), Field("mXieYiButton", &D::mXieYiButton),
         engine::Handler("ButtonClick", &D::ButtonClick)});
    return table;
}

void SettingDialog::Start() {
    // Without an audio manager the flags keep their default of true, so both marks show as on.
    if (AudioManager* audio = AudioManager::Instance()) {
        isSoundChoose = audio->mSoundEnable;
        isMusicChoose = audio->mBgmEnable();
    }
    SetShown(obj_mSoundChoose, isSoundChoose);
    SetShown(obj_mMusicChoose, isMusicChoose);
    const UserModel& model = UserModel::Instance();
    // The current chapter is not passed yet: in chapter 4 the text shows 3.
    if (engine::Text* level = text_mLevel.Get()) level->text = std::to_string(model.mChapterID - 1);
    if (engine::Text* book = text_mHandBook.Get())
        book->text = std::to_string(model.mSampleMantisTypeIDs.size()) + "/" +
                     std::to_string(StaticDataInterface::MantisType.GetCount());
    // One setting governs both buttons, so they appear and disappear together.
    const bool showPrivacy = GameSettings::Instance().SHOW_PERSONALPRIVACY;
    SetShown(mYinSiButton, showPrivacy);
    SetShown(mXieYiButton, showPrivacy);
}

void SettingDialog::ButtonClick(const std::string& parameter) {
    if (parameter == "soundChoose") return SoundButton();
    if (parameter == "musicChoose") return MusicButton();
    SDKManager* sdk = SDKManager::Instance();
    if (parameter == "privacySetting") {
        if (sdk) sdk->OpenPersonalPrivacySettingWindow();
        return;
    }
    if (parameter == "userProtocol") {
        if (sdk) sdk->OpenUserProtocol();
        return;
    }
    // An unknown parameter is ignored; only "close" goes on to the lines below.
    if (parameter != "close") return;
    // Called once on the way out, not at each switch, and before Close so the dialog is still
    // open.
    if (AudioManager* audio = AudioManager::Instance()) audio->SetMusicVoice();
    Close();
}

void SettingDialog::SoundButton() {
    isSoundChoose = !isSoundChoose;
    SetShown(obj_mSoundChoose, isSoundChoose);
    // The flag and mark change even when there is no manager to receive the value.
    if (AudioManager* audio = AudioManager::Instance()) audio->mSoundEnable = isSoundChoose;
}

void SettingDialog::MusicButton() {
    isMusicChoose = !isMusicChoose;
    SetShown(obj_mMusicChoose, isMusicChoose);
    // mBgmEnable is an overloaded method: with an argument it sets the state, without one, as in
    // Start, it reads it.
    if (AudioManager* audio = AudioManager::Instance()) audio->mBgmEnable(isMusicChoose);
}
