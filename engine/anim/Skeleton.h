#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationRunner.h"
#include "engine/anim/SkeletonData.h"

namespace engine {

// The current pose of one skeleton: each bone's local transform and each slot's attachment.
class Skeleton {
  public:
    struct Bone {
        Vector2 position;
        float rotation = 0;
        Vector2 scale{1, 1};
    };
    struct WorldTransform {
        Vector2 position;
        float rotation = 0;
        Vector2 scale{1, 1};
    };

    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    const SkeletonData& Data() const { return *mData; }
    void SetToSetupPose();
    void SetBonesToSetupPose();
    Bone& GetBone(int index) { return mBones[static_cast<size_t>(index)]; }
    const Bone& GetBone(int index) const { return mBones[static_cast<size_t>(index)]; }
    // Shows one of the slot's attachments (empty: none); false, changing nothing, for an unknown
    // slot or an attachment the slot does not list.
    bool SetAttachment(const std::string& slot, const std::string& attachment);
    void SetSlotAttachment(int slot, const std::string& attachment);
    // Empty for an unknown slot or one showing nothing.
    const std::string& GetAttachment(const std::string& slot) const;
    const std::string& GetSlotAttachment(int slot) const { return mAttachments[static_cast<size_t>(slot)]; }
    // The region of what the slot shows, null when it shows nothing or an attachment without one;
    // looked up when the attachment changes, not each time the skeleton is drawn.
    const RegionData* GetSlotRegion(int slot) const { return mRegions[static_cast<size_t>(slot)]; }
    // The bone's transform in the skeleton's space, through its parents.
    WorldTransform WorldOf(int bone) const;
    // Every bone's, in bone order (one pass, for drawing), in a buffer the skeleton reuses: valid
    // until the next call.
    const std::vector<WorldTransform>& WorldTransforms() const;

  private:
    std::shared_ptr<const SkeletonData> mData;
    std::vector<Bone> mBones;
    std::vector<std::string> mAttachments;
    std::vector<const RegionData*> mRegions;  // of mAttachments, in the shared data
    mutable std::vector<WorldTransform> mWorld;
};

// One animation playing on a track.
struct TrackEntry {
    const AnimationData* animation = nullptr;
    int track = 0;
    bool loop = false;
    float time = 0;
    float delay = 0;  // queued: starts this long after the previous entry began (0: when it ends)
    float timeScale = 1;
    int completions = 0;
    std::function<void(TrackEntry&)> onComplete;
    const std::string& Name() const { return animation->name; }
};
using TrackEntryPtr = std::shared_ptr<TrackEntry>;

// Tracks of animations applied in track order (higher tracks override what they key). Each
// track plays one entry and holds a queue; an entry completes at the end of each loop.
class AnimationState {
  public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data) : mData(std::move(data)) {}
    // Null (and an error logged) for an unknown animation.
    TrackEntryPtr SetAnimation(int track, const std::string& name, bool loop);
    TrackEntryPtr AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
    // Ends what the track plays: an entry of no keys and no length takes its place (and completes
    // on the next step), so the bones it keyed go back to the setup pose. Tracks change at once:
    // there is no mixing, so mixDuration only keeps the usual call shape.
    TrackEntryPtr SetEmptyAnimation(int track, float mixDuration);
    void ClearTrack(int track);
    void ClearTracks() { mTracks.clear(); }
    TrackEntryPtr GetCurrent(int track) const;
    void Update(float dt);
    void Apply(Skeleton& skeleton) const;

    float timeScale = 1;
    // Every completion on every track.
    std::function<void(TrackEntry&)> onComplete;

  private:
    struct Track {
        TrackEntryPtr current;
        std::vector<TrackEntryPtr> queue;
    };
    TrackEntryPtr NewEntry(int track, const std::string& name, bool loop);
    TrackEntryPtr Play(int track, TrackEntryPtr entry);
    Track& TrackAt(int track);
    void UpdateTrack(Track& track, float dt);
    void Complete(TrackEntry& entry);

    std::shared_ptr<const SkeletonData> mData;
    std::vector<Track> mTracks;
};

// A skeleton in the scene, stepped in the animation phase. A SkeletonRenderer on the same object
// draws it. Made empty (templates), it shows nothing until it gets its data.
class SkeletonAnimation : public AnimatedComponent {
  public:
    SkeletonAnimation();
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data);
    // Replaces the skeleton: set-up pose, no animation playing.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    Skeleton& GetSkeleton() { return mSkeleton; }
    AnimationState& GetState() { return mState; }
    const SkeletonData& Data() const { return mSkeleton.Data(); }
    void StepAnimation(float dt) override;
    // Starts animationName (when set) on track 0.
    void Awake() override;

    float timeScale = 1;
    std::string animationName;  // played from Awake, looping when loop is set
    bool loop = true;

  private:
    Skeleton mSkeleton;
    AnimationState mState;
};

}  // namespace engine
