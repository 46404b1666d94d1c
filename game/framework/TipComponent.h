#pragma once
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "framework/SceneSingleton.h"

// Rising tips and the centred tip of the interface root. Both are made from template objects kept
// inactive under the overlay (mTipPrefab, mTip), instantiated from their template keys.
class TipComponent : public SceneSingleton<TipComponent> {
  public:
    static constexpr float kRiseSpeed = 350;    // units per second
    static constexpr float kRiseHeight = 500;   // above the template, where a tip goes
    static constexpr float kStartHeight = 200;  // where a new tip appears
    static constexpr float kCentredScale = 1.2f;
    static constexpr float kCentredShrink = 0.2f;
    static constexpr float kCentredHold = 1.0f;
    static constexpr float kCentredFade = 0.2f;

    static const engine::FieldTable& Fields();
    static TipComponent* GetInstance() { return Instance(); }

    void Update() override;
    void OnDestroy() override;

    void AddTip(const std::string& content);
    void ShowTip(const std::string& content);

    engine::Handle<engine::GameObject> mTipPrefab;
    std::string mTipPrefabKey;
    std::vector<engine::Handle<engine::GameObject>> mTipPrefabObjects;
    engine::Handle<engine::GameObject> mTip;
    std::string mTipKey;
    std::vector<engine::Handle<engine::GameObject>> mTips;
    std::vector<engine::TweenPtr> mTipSeqs;

  private:
    void SpaceTips();
    void RiseTips();
    void ClearCentredTips();
    engine::GameObject* MakeFrom(const std::string& key, const engine::GameObject& model);
};
