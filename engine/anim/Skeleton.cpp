/*
 * Poses a skeleton from animations playing on numbered tracks. Each step, SkeletonAnimation first
 * has AnimationState advance its entries, report completions and hand over to queued entries, then
 * has it write the sampled keys into the Skeleton. Bones are rebuilt from the setup pose on each
 * apply, while slot attachments persist until something changes them. Skeleton and AnimationState
 * share one SkeletonData, and bone and slot indices in timelines refer to its lists, so both must
 * be replaced together.
 */
#include "engine/anim/Skeleton.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/Tween.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Keys must be non-empty and sorted by time; outside their range the nearest end value holds. With
// keys at 0 and 2, time 0.5 blends a quarter of the way from the first to the second.
template <typename T>
T Sample(const std::vector<Key<T>>& keys, float time) {
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The checks above leave time strictly inside the range, so next is neither the first key nor
    // the end, and next - 1 exists.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key<T>& k) { return t < k.time; });
    const auto prev = next - 1;
    const float span = next->time - prev->time;
    return Lerp(prev->value, next->value, span > 0 ? (time - prev->time) / span : 1.0f);
}

// Attachments switch rather than blend: the last key at or before time wins, and before the first
// key the result is empty.
const std::string& AttachmentAt(const std::vector<Key<std::string>>& keys, float time) {
    static const std::string kNone;
    const std::string* shown = nullptr;
    for (const auto& k : keys)
        if (k.time <= time) shown = &k.value;
    return shown ? *shown : kNone;
}

Vector2 Rotated(Vector2 v, float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180;
    return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

}  // namespace

// ---- pose -----------------------------------------------------------------------------------------

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : mData(std::move(data)) {
    SetToSetupPose();
}

// Slot i's name and region sit at the same index in two lists, so both are filled together.
void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    mAttachments.clear();
    mRegions.clear();
    for (const SlotData& s : mData->slots) {
        mAttachments.push_back(s.attachment);
        mRegions.push_back(s.attachment.empty() ? nullptr : mData->FindRegion(s.attachment));
    }
}

// Takes the index and name as they are; SetAttachment is the entry that checks them against the
// slot's list.
void Skeleton::SetSlotAttachment(int slot, const std::string& attachment) {
    const size_t i = static_cast<size_t>(slot);
    // Animations key the same attachment again and again; only a change needs a new region.
    if (mAttachments[i] == attachment) return;
    mAttachments[i] = attachment;
    mRegions[i] = attachment.empty() ? nullptr : mData->FindRegion(attachment);
}

// Leaves attachments alone, so one set by hand survives Apply until a timeline keys that slot.
void Skeleton::SetBonesToSetupPose() {
    mBones.clear();
    for (const BoneData& b : mData->bones) mBones.push_back({b.position, b.rotation, b.scale});
}

bool Skeleton::SetAttachment(const std::string& slot, const std::string& attachment) {
    const int index = mData->FindSlot(slot);
    if (index < 0) return false;
    const auto& known = mData->slots[static_cast<size_t>(index)].attachments;
    if (!attachment.empty() && std::find(known.begin(), known.end(), attachment) == known.end()) return false;
    SetSlotAttachment(index, attachment);
    return true;
}

const std::string& Skeleton::GetAttachment(const std::string& slot) const {
    static const std::string kNone;
    const int index = mData->FindSlot(slot);
    return index < 0 ? kNone : mAttachments[static_cast<size_t>(index)];
}

namespace {

// The parent's scale applies to the offset before its rotation. A child at (3, 0) under a parent
// at (10, 0), turned 90 degrees and scaled by 2, goes to (6, 0), then (0, 6), and lands at (10,
// 6).
Skeleton::WorldTransform Compose(const Skeleton::WorldTransform& p, const Skeleton::Bone& local) {
    const Vector2 offset = Rotated({local.position.x * p.scale.x, local.position.y * p.scale.y}, p.rotation);
    return {p.position + offset,
            p.rotation + local.rotation,
            {p.scale.x * local.scale.x, p.scale.y * local.scale.y}};
}

}  // namespace

// Walks up to the root, marked by a negative parent; for all bones WorldTransforms avoids
// repeating shared ancestors.
Skeleton::WorldTransform Skeleton::WorldOf(int bone) const {
    const Bone& local = GetBone(bone);
    const int parent = mData->bones[static_cast<size_t>(bone)].parent;
    if (parent < 0) return {local.position, local.rotation, local.scale};
    return Compose(WorldOf(parent), local);
}

const std::vector<Skeleton::WorldTransform>& Skeleton::WorldTransforms() const {
    std::vector<WorldTransform>& out = mWorld;
    out.clear();
    for (size_t i = 0; i < mBones.size(); ++i) {
        const Bone& local = mBones[i];
        const int parent = mData->bones[i].parent;  // parents come first
        // Reads the parent's finished result from out, so a parent's index must be lower than its
        // child's.
        out.push_back(parent < 0 ? WorldTransform{local.position, local.rotation, local.scale}
                                 : Compose(out[static_cast<size_t>(parent)], local));
    }
    return out;
}

// ---- tracks ---------------------------------------------------------------------------------------

TrackEntryPtr AnimationState::NewEntry(int track, const std::string& name, bool loop) {
    const AnimationData* animation = mData->FindAnimation(name);
    if (!animation) {
        Log::Error("skeleton animation not found: " + name);
        return nullptr;
    }
    auto entry = std::make_shared<TrackEntry>();
    // The entry holds a bare pointer and does not keep the animation alive.
    entry->animation = animation;
    entry->track = track;
    entry->loop = loop;
    return entry;
}

// Asking for track 3 first also creates empty tracks 0 to 2, which updating and applying skip.
AnimationState::Track& AnimationState::TrackAt(int track) {
    if (mTracks.size() <= static_cast<size_t>(track)) mTracks.resize(static_cast<size_t>(track) + 1);
    return mTracks[static_cast<size_t>(track)];
}

// Drops whatever was queued, and the entry replaced gets no completion call.
TrackEntryPtr AnimationState::Play(int track, TrackEntryPtr entry) {
    Track& t = TrackAt(track);
    t.current = entry;
    t.queue.clear();
    return entry;
}

TrackEntryPtr AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
    auto entry = NewEntry(track, name, loop);
    if (!entry) return nullptr;
    return Play(track, std::move(entry));
}

TrackEntryPtr AnimationState::SetEmptyAnimation(int track, float /*mixDuration*/) {
    // Static because entries only point to it and may be held by callers for any time.
    static const AnimationData kEmpty{"<empty>"};
    auto entry = std::make_shared<TrackEntry>();
    entry->animation = &kEmpty;
    entry->track = track;
    return Play(track, std::move(entry));
}

TrackEntryPtr AnimationState::AddAnimation(int track, const std::string& name, bool loop, float delay) {
    auto entry = NewEntry(track, name, loop);
    if (!entry) return nullptr;
    // A negative delay becomes 0, which means waiting for the previous entry's end.
    entry->delay = std::max(0.0f, delay);
    Track& t = TrackAt(track);
    // On an idle track the entry starts at once and its delay is not used.
    if (t.current)
        t.queue.push_back(entry);
    else
        t.current = entry;
    return entry;
}

void AnimationState::ClearTrack(int track) {
    if (static_cast<size_t>(track) < mTracks.size()) mTracks[static_cast<size_t>(track)] = {};
}

TrackEntryPtr AnimationState::GetCurrent(int track) const {
    return static_cast<size_t>(track) < mTracks.size() ? mTracks[static_cast<size_t>(track)].current
                                                       : nullptr;
}

void AnimationState::Update(float dt) {
    for (size_t i = 0; i < mTracks.size(); ++i) UpdateTrack(mTracks[i], dt * timeScale);
}

void AnimationState::Complete(TrackEntry& entry) {
    // Counted before the calls, so listeners see the number including this completion; the entry's
    // own listener runs first.
    ++entry.completions;
    if (entry.onComplete) entry.onComplete(entry);
    if (onComplete) onComplete(entry);
}

void AnimationState::UpdateTrack(Track& track, float dt) {
    // This copy keeps the entry alive while its listeners run, even if one of them replaces it on
    // the track.
    TrackEntryPtr entry = track.current;
    if (!entry) return;
    const float duration = entry->animation->duration;
    const auto endsAt = [duration](float time) {
        // Ends passed by a given time. A zero-length animation has one end, passed as soon as time
        // is above 0.
        return duration > 0 ? static_cast<int>(std::floor(time / duration)) : (time > 0 ? 1 : 0);
    };
    const int endsBefore = endsAt(entry->time);
    entry->time += dt * entry->timeScale;
    // With a duration of 1, a loop going from 0.9 to 2.2 passes two ends and completes twice;
    // without looping the count stops at 1.
    const int endsNow = entry->loop ? endsAt(entry->time) : std::min(endsAt(entry->time), 1);
    // One completion for each loop end (or the single end) passed in this step.
    for (int i = std::max(endsBefore, entry->completions); i < endsNow; ++i) Complete(*entry);
    if (track.current != entry || track.queue.empty()) return;  // a completion listener replaced it
    TrackEntryPtr next = track.queue.front();
    float leftover = 0;
    // At most one queued entry takes over per step. A delay is measured on the current entry's own
    // clock, whether or not it loops.
    if (next->delay > 0) {
        if (entry->time < next->delay) return;
        leftover = entry->time - next->delay;
    } else if (entry->loop) {
        if (endsNow <= endsBefore) return;  // waits for the end of the current loop
        // The time past the handover point carries over, so the next entry's start does not depend
        // on step size: at 2.2 with a duration of 1 it begins at 0.2.
        leftover = duration > 0 ? std::fmod(entry->time, duration) : 0;
    } else {
        if (entry->time < duration) return;
        leftover = entry->time - duration;
    }
    track.queue.erase(track.queue.begin());
    next->time = leftover;
    track.current = next;
}

void AnimationState::Apply(Skeleton& skeleton) const {
    // Starting afresh keeps the offsets below from piling up step after step; it also discards
    // bone changes made by hand.
    skeleton.SetBonesToSetupPose();
    for (const Track& track : mTracks) {
        if (!track.current) continue;
        const TrackEntry& entry = *track.current;
        const AnimationData& a = *entry.animation;
        float time = entry.time;
        // Looping time wraps, so 2.2 over a duration of 1 samples at 0.2; otherwise the limit
        // below holds the final pose.
        if (entry.loop && a.duration > 0) time = std::fmod(time, a.duration);
        time = std::min(time, a.duration);
        for (const BoneTimeline& tl : a.bones) {
            const BoneData& setup = skeleton.Data().bones[static_cast<size_t>(tl.bone)];
            Skeleton::Bone& bone = skeleton.GetBone(tl.bone);
            // Keys are relative to the setup pose: position and rotation add, scale multiplies, so
            // setup 2 with key 1.5 gives 3. A channel without keys keeps what a lower track wrote.
            if (!tl.translate.empty()) bone.position = setup.position + Sample(tl.translate, time);
            if (!tl.rotate.empty()) bone.rotation = setup.rotation + Sample(tl.rotate, time);
            if (!tl.scale.empty()) {
                const Vector2 s = Sample(tl.scale, time);
                bone.scale = {setup.scale.x * s.x, setup.scale.y * s.y};
            }
        }
        // Before its first key a timeline leaves the slot as it is, rather than emptying it.
        for (const AttachmentTimeline& tl : a.attachments)
            if (!tl.keys.empty() && tl.keys.front().time <= time)
                skeleton.SetSlotAttachment(tl.slot, AttachmentAt(tl.keys, time));
    }
}

// ---- component ------------------------------------------------------------------------------------

SkeletonAnimation::SkeletonAnimation() : SkeletonAnimation(std::make_shared<const SkeletonData>()) {}

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data)
    : mSkeleton(data), mState(data) {}

// The new state also loses the old one's listeners and time scale, and animationName is not
// started again, as only Awake does that.
void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    mSkeleton = Skeleton(data);
    mState = AnimationState(std::move(data));
}

void SkeletonAnimation::Awake() {
    AnimatedComponent::Awake();
    if (!animationName.empty()) mState.SetAnimation(0, animationName, loop);
}

void SkeletonAnimation::StepAnimation(float dt) {
    // Updating first lets the pose show the time just reached and any animation a completion
    // listener started.
    mState.Update(dt * timeScale);
    mState.Apply(mSkeleton);
}

}  // namespace engine
