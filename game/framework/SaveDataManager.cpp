#include "framework/SaveDataManager.h"

#include "engine/core/World.h"
#include "framework/CommonEventType.h"
#include "framework/Constant.h"
#include "framework/MessageManager.h"
#include "framework/PlayerPrefsEx.h"

void SaveDataManager::Start() {
    engine::World::Instance().DontDestroyOnLoad(GetGameObject());
    StartScheduler([] { MessageManager::Instance().EmitMessage(Constant::MSG_SAVE_DATA); }, kSaveInterval,
                   -1);
    StartScheduler([] { MessageManager::Instance().EmitMessage(Constant::MSG_SAVE_DATA_BACKUP); },
                   kBackupInterval, -1);
    MessageManager::Instance().AddListener(CommonEventType::COMMON_EVENT_TYPE_GAME_HIDE, this);
    MessageManager::Instance().AddListener(CommonEventType::COMMON_EVENT_TYPE_GAME_QUIT, this);
}

void SaveDataManager::OnDestroy() {
    MessageManager::Instance().RemoveListenerAll(this);
}

// Focus loss and quit: the model stores itself now, then the store reaches the disk.
void SaveDataManager::MessageCallbackHandler(const std::string& /*route*/, const std::any& /*msg*/) {
    MessageManager::Instance().EmitMessage(Constant::MSG_SAVE_DATA);
    FlushPreferenceStore();
}

// Focus loss and quit flush the store here; the model's own save flushes it after each write too.
void SaveDataManager::FlushPreferenceStore() {
    PlayerPrefsEx::Save();
}
