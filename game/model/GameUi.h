#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"

// The feedback played for one granted goods: none, flying to the top bar, or sliding up from a place.
enum class ShowRewardEffectType : int { None = 0, Fly = 1, Slip = 2 };

// How the rules reach the interface: dialogs by template path, rising tips, reward and completion
// feedback and sounds. Everything goes through one replaceable sink, so tests record it and the
// screens can be attached once their managers exist.
class GameUi {
  public:
    using Parameters = std::map<std::string, std::any>;
    using ParametersPtr = std::shared_ptr<Parameters>;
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
