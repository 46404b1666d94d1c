#pragma once
#include <any>
#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "framework/CustomBehaviour.h"
#include "framework/IMessageHandler.h"

namespace engine {
class Text;
}

// The main screen's top bar: the breeding-area occupancy and the held gold, diamonds, experience
// and gold leaves, the settings button and, in GM builds, hidden buttons that add goods.
class HeadWidget : public CustomBehaviour, public IMessageHandler {
  public:
    static const engine::FieldTable& Fields();

    void Start() override;
    void OnDestroy() override;
    void MessageCallbackHandler(const std::string& route, const std::any& msg) override;

    void ButtonClick(const std::string& parameter);
    void ButtonSetting(const std::string& parameter);
    void GMButtonClick(const std::string& param);

    void RefreshBreedCount();
    void RefreshPropsCount();

    engine::Handle<engine::Text> _BreedCountTxt, _DiamondCountTxt, _GoldCountTxt, _ExpCountTxt,
        _Gold_DiamondCountTxt;

  private:
    // Shows or hides the group (the parent) of a counter text.
    static void ShowGroup(const engine::Handle<engine::Text>& text, bool isShow);
    // The hero area is entered (true) or left: the breeding group gives way to the gold leaves.
    void ShowHeroArea(bool isInHeroArea);
};
