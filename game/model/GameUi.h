#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "framework/BaseDialog.h"
#include "framework/widgets/ShowRewardEffectType.h"

// How the rules reach the interface: dialogs by template path, rising tips, reward and completion
// feedback and sounds. Everything goes through one replaceable sink, so tests record it; by default
// dialogs and tips go to the dialog manager and sounds to the audio manager, and the feedback that
// has no widget yet is logged.
class GameUi {
  public:
    using Parameters = DialogParameters;
    using ParametersPtr = DialogParametersPtr;
    using CompleteCallback = std::function<void(bool)>;

    struct Sink {
        std::function<void(const std::string& path, ParametersPtr parameters, CompleteCallback complete)>
            createDialog;
        std::function<void(const std::string& path)> destroyDialog;
        std::function<void(const std::string& content)> addTip;
        std::function<void(const std::string& id, int64_t count, ShowRewardEffectType effect,
                           engine::Vector3 position)>
            showRewardEffect;
        std::function<void(const std::string& content)> showFinishedEffect;
        std::function<void(const std::string& path, bool isDuplicate, float volume)> playSound;
    };

    // The sink in use; tests and the interface root replace its members.
    static Sink& Current();

    static void CreateDialog(const std::string& path, ParametersPtr parameters = nullptr,
                             CompleteCallback complete = nullptr);
    static void DestroyDialog(const std::string& path);
    static void AddTipDialog(const std::string& content);
    static void ShowRewardEffect(const std::string& id, int64_t count, ShowRewardEffectType effect,
                                 engine::Vector3 position = {});
    static void ShowFinishedEffect(const std::string& content);
    static void PlaySound(const std::string& path, bool isDuplicate, float volume);
};
