#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/EnumRange.h"
#include "framework/BaseDialog.h"
#include "model/MantisBaseInfo.h"
#include "tables/StaticMantisBodyParts.h"

namespace engine {
class SkeletonAnimation;
class SkeletonGraphic;
struct TrackEntry;
}  // namespace engine

// The animated picture of one mantis: a shared mantis skeleton dressed with a species' head, claw
// and body, wings once the mantis has molted, random idles and one-shot animations on track 0.
class MantisSpineRoot : public BaseDialog {
  public:
    enum class MantisIdleType : int { None = 0, daiji = 1, daiji2 = 2, daiji3 = 3 };

    static const engine::FieldTable& Fields();
    // The animation played for an idle kind: the kind's name.
    static std::string IdleAnimationName(MantisIdleType type);

    // Dresses the skeleton for the species (the record, may be null, decides the wings) and idles.
    void SetMantis(const std::string& mantisTypeID, const MantisBaseInfo* myMantisInfo);
    void RandomMantisIdle();
    void CancleIdle();
    void PlayEatAnim(std::function<void()> callBack);
    void PlayBeEatAnim();
    void PlayAnim(const std::string& name, std::function<void()> callBack);
    void SetEmptyAnim();
    void SetSpeed(float speed);
    void SetShowOrHide(bool isShow);
    void SetOpposite(int flip);

    std::vector<MantisIdleType> mMantisIdleTypes;
    engine::Handle<engine::SkeletonGraphic> mMantisSpine;
    bool mIsPlayIdle = false;
    int64_t mSchedulerUid = -1;
    std::optional<Static_MantisBodyParts_t> mBodyPartData;
    std::optional<MantisBaseInfo> mMantisInfo;

  private:
    engine::SkeletonAnimation* Spine() const;
    void DressPart(const Static_MantisBodyParts_t& part);
    void SetSlots(const std::string& stem, int count, const std::string& mod);
    void SetSlot(const std::string& slot, const std::string& mod);
    std::string WingModel() const;
    void PlayRandomIdle();
    // Plays once on track 0; the completion runs onEnd. No entry (an animation the skeleton lacks,
    // reported by the engine): nothing is attached and onEnd never runs.
    void PlayOnce(const std::string& name, std::function<void()> onEnd);
};

template <>
struct engine::EnumRange<MantisSpineRoot::MantisIdleType>
    : engine::EnumBounds<MantisSpineRoot::MantisIdleType::None, MantisSpineRoot::MantisIdleType::daiji3> {};
