#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "screens/main/ClosableDialog.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The settings: sound and music switches (in force at once, stored on closing), the chapters
// passed, the species collected and the publisher's privacy and user-agreement windows.
class SettingDialog : public ClosableDialog {
  public:
    static const engine::FieldTable& Fields();

    void Start() override;
    void ButtonClick(const std::string& parameter);
    void SoundButton();
    void MusicButton();
    void AddGroupChatButton() {}

    engine::Handle<engine::Text> text_mLevel, text_mHandBook;
    engine::Handle<engine::GameObject> obj_mSoundChoose, obj_mMusicChoose;
    engine::Handle<engine::GameObject> mYinSiButton, mXieYiButton;
    bool isSoundChoose = true;
    bool isMusicChoose = true;
};
