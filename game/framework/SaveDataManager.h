#pragma once
#include "framework/CustomBehaviour.h"
#include "framework/IMessageHandler.h"

// Turns time and focus loss into the save routes that the player model answers; it never saves
// anything itself. Kept across scene loads from the moment it starts.
class SaveDataManager : public CustomBehaviour, public IMessageHandler {
  public:
    static constexpr float kSaveInterval = 60.0f;
    static constexpr float kBackupInterval = 31.0f;

    void Start() override;
    void OnDestroy() override;
    void MessageCallbackHandler(const std::string& route, const std::any& msg) override;

  private:
    static void FlushPreferenceStore();
};
