#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/ui/FieldTable.h"
#include "framework/CustomBehaviour.h"
#include "framework/widgets/ShowRewardEffectType.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// Shows gained goods: gold, diamond and experience icons that fly to their counters on the top bar,
// or the amount with the prop's icon rising from where it was earned. Lives on the interface root
// for the whole run; positions are canvas units in this object's space.
class ShowRewardComponent : public CustomBehaviour {
  public:
    using NumberFormat = std::function<std::string(int64_t)>;
    // The icon name of a prop id; none for an unknown prop.
    using PropIcon = std::function<std::optional<std::string>(const std::string& propId)>;

    static const engine::FieldTable& Fields();
    static ShowRewardComponent* Instance() { return sInstance.Get(); }
    // 4, 7, 10 or 15 icons for amounts below 100, 500, 2000 or more.
    static int FlyIconCount(int64_t count);
    // How the rising amount is written (the game's short number format); empty: plain digits.
    static void SetNumberFormat(NumberFormat format);
    // Where prop icons come from (the prop table); while unset every prop is unknown.
    static void SetPropIcon(PropIcon icon);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ShowRewardEffect(const std::string& propID, int64_t count, ShowRewardEffectType effectType,
                          engine::Vector3 worldPosition);
    void ShowGoldGet(int64_t count);
    void ShowDiamondGet(int64_t count);
    void ShowExpGet(int64_t count);
    // A rising amount at the world origin.
    void ShowRewardPropNumber(const std::string& propId, int64_t count);
    // A burst of exactly count gold icons around a world point, flying to the gold counter.
    void ShowGetGoldTrain(engine::Vector3 worldPosition, float offsetRate, int count);

    engine::Handle<engine::Image> mGoldImage, mDiamondImage, mExpImage;
    engine::Handle<engine::GameObject> mGoldDefaultEndPosition, mDiamondDefaultEndPosition,
        mExpDefaultEndPosition;
    // Template key of a rising amount: an icon image and the amount's text at "PropsIcon/Count".
    std::string mRewardNumberPrefab;
    std::vector<engine::Handle<engine::GameObject>> mRewardNumberPrefabObjects;
    std::vector<engine::TweenPtr> mEventList;

  private:
    static inline engine::Handle<ShowRewardComponent> sInstance;

    void GoldBurst(engine::Vector2 start, float offsetRate, int count);
    void FlyBurst(engine::Image* icon, engine::GameObject* end, int64_t count);
    engine::Routine FlyToCounter(engine::Handle<engine::Image> icon, engine::Vector2 start,
                                 engine::Vector2 target, int index);
    void ShowNumber(const std::string& propId, int64_t count, engine::Vector3 worldPosition);
    void Keep(engine::TweenPtr tween);
    void SeparateFromPrevious(float height);
    void PlayGetSound();
};
