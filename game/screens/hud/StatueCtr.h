#pragma once
#include <any>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/FieldTable.h"
#include "framework/BaseDialog.h"
#include "framework/IMessageHandler.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class MantisStatusItem;
struct Static_Prop_t;

// The statue's part of the heads-up layer: the tap area pinned over the farm's statue that opens the
// handbook, and the flight of a newly won shard from the screen into its slot, which then lights
// the slot and, when the win opened a new grade, opens the handbook on that grade.
class StatueCtr : public BaseDialog, public IMessageHandler {
  public:
    static constexpr float kFlyTime = 0.2f;
    static constexpr float kOpenHandbookDelay = 0.02f;

    static const engine::FieldTable& Fields();

    void Start() override;
    void OnDestroy() override;
    void MessageCallbackHandler(const std::string& route, const std::any& msg) override;

    void ButtonClick(const std::string& param);
    void PlayAnim(const std::string& propID);
    // Points the widget at the farm's statue: its position, its slots' positions and its slot row.
    void SetStatue(MantisStatusItem* statue);

    engine::Handle<engine::GameObject> mSceneStatuesTran;
    engine::Handle<engine::GameObject> mStatueClickObj;
    std::vector<engine::Handle<engine::GameObject>> mStatueTrans;
    engine::Handle<engine::Image> mStatueImg;
    engine::Handle<MantisStatusItem> mMantisStatuesItem;
    engine::SequencePtr mSequeue;
    engine::Vector3 mOrigonPos;

  private:
    void ShowClickArea(bool isShow);
    void PinClickArea();
    void RefreshStatue();
    // Where the shard's slot is, in the local space of the flying image's parent: the slot's world
    // position (the origin for a slot outside the statue) through the main camera.
    engine::Vector3 FlightTarget(const Static_Prop_t& prop) const;
    void OpenHandbookWhenNewGrade();
};
