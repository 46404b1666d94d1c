/*
 * Dresses a mantis skeleton from the species tables and drives its animations on one track.
 * SetMantis stores the record, swaps the attachments, starts an idle and schedules the check that
 * starts later ones. mIsPlayIdle tells that check to hold back, and mSchedulerUid, -1 when nothing
 * is scheduled, prevents a second schedule. The one-shot animations share the track with the
 * idles, so each new one replaces what is playing.
 */
#include "screens/kit/MantisSpineRoot.h"

#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/ui/SkeletonGraphic.h"
#include "framework/RandomHelper.h"
#include "tables/StaticDataInterface.h"

namespace {

constexpr float kIdleInterval = 1;
constexpr int kTrack = 0;

}  // namespace

const engine::FieldTable& MantisSpineRoot::Fields() {
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(), {engine::Field("mMantisIdleTypes", &MantisSpineRoot::mMantisIdleTypes),
                               engine::Field("mMantisSpine", &MantisSpineRoot::mMantisSpine)});
    return table;
}

// The names must match the skeleton's animations exactly, since PlayOnce passes them on unchanged.
std::string MantisSpineRoot::IdleAnimationName(MantisIdleType type) {
    switch (type) {
        case MantisIdleType::daiji:
            return "daiji";
        case MantisIdleType::daiji2:
            return "daiji2";
        case MantisIdleType::daiji3:
            return "daiji3";
        default:
            return "None";
    }
}

// Looked up on every use and null without a bound graphic, so callers check it first.
engine::SkeletonAnimation* MantisSpineRoot::Spine() const {
    const engine::SkeletonGraphic* graphic = mMantisSpine.Get();
    return graphic ? graphic->Animation() : nullptr;
}

void MantisSpineRoot::SetMantis(const std::string& mantisTypeID, const MantisBaseInfo* myMantisInfo) {
    // The record is copied, so the caller's need not outlive the call; a later molt shows only
    // after another SetMantis.
    mMantisInfo = myMantisInfo ? std::optional<MantisBaseInfo>(*myMantisInfo) : std::nullopt;
    const Static_MantisType_t* species = StaticDataInterface::MantisType.GetMantisType(mantisTypeID);
    if (!species) return;
    // Parts are looked up one by one, and an id without a row leaves its slots as they were.
    for (const std::string* id : {&species->AccessoryHead, &species->AccessoryBody, &species->AccessoryClaw})
        if (const Static_MantisBodyParts_t* part = StaticDataInterface::MantisBodyParts.GetMantisPart(*id))
            DressPart(*part);
    // The track is emptied with no mix time, so the idle below does not blend out of the previous
    // animation.
    if (engine::SkeletonAnimation* spine = Spine()) spine->GetState().SetEmptyAnimation(kTrack, 0);
    PlayRandomIdle();
    // Repeated SetMantis calls reuse the running schedule instead of adding another.
    if (mSchedulerUid == -1) RandomMantisIdle();
}

void MantisSpineRoot::DressPart(const Static_MantisBodyParts_t& part) {
    switch (static_cast<MantisPartType>(part.Position)) {
        case MantisPartType::Head:
            SetSlot("tou", part.Mod);
            SetSlots("chujiao", 2, part.Mod);
            return;
        case MantisPartType::Claw:
            SetSlots("qianjiao", 2, part.Mod);
            SetSlots("qianbi", 4, part.Mod);
            SetSlots("dao", 2, part.Mod);
            return;
        case MantisPartType::Body:
            // Stored before the wings are set, because WingModel reads the model from it.
            mBodyPartData = part;
            SetSlots("qiantui", 5, part.Mod);
            SetSlots("houtui", 5, part.Mod);
            SetSlots("houjiao", 2, part.Mod);
            SetSlot("shenti", part.Mod);
            SetSlot("weiba", part.Mod);
            SetSlots("chibang", 4, WingModel());
            return;
        default:
            return;
    }
}

void MantisSpineRoot::SetSlots(const std::string& stem, int count, const std::string& mod) {
    // Slot numbers start at 1: the stem "dao" with count 2 sets "dao1" and "dao2".
    for (int i = 1; i <= count; ++i) SetSlot(stem + std::to_string(i), mod);
}

void MantisSpineRoot::SetSlot(const std::string& slot, const std::string& mod) {
    if (engine::SkeletonAnimation* spine = Spine())
        spine->GetSkeleton().SetAttachment(slot, slot + "_" + mod);
}

// Wings follow the body's model once moltTimes is above 0. Without a record or a molt the model is
// "0", so the first wing slot takes "chibang1_0".
std::string MantisSpineRoot::WingModel() const {
    if (mMantisInfo && mMantisInfo->moltTimes > 0 && mBodyPartData) return mBodyPartData->Mod;
    return "0";
}

void MantisSpineRoot::RandomMantisIdle() {
    engine::Handle<MantisSpineRoot> self(this);
    mSchedulerUid = StartScheduler(
        [self] {
            // A tick starts an idle only when the last one has reported its end, so idles are not
            // cut short by the schedule.
            if (self && !self->mIsPlayIdle) self->PlayRandomIdle();
        },
        kIdleInterval, -1);
}

void MantisSpineRoot::PlayRandomIdle() {
    // Set before playing, so a tick that comes during the animation leaves it alone.
    mIsPlayIdle = true;
    engine::Handle<MantisSpineRoot> self(this);
    PlayOnce(IdleAnimationName(RandomHelper::RandomItem(mMantisIdleTypes)), [self] {
        if (self) self->mIsPlayIdle = false;
    });
}

void MantisSpineRoot::PlayOnce(const std::string& name, std::function<void()> onEnd) {
    engine::SkeletonAnimation* spine = Spine();
    if (!spine) return;
    const engine::TrackEntryPtr entry = spine->GetState().SetAnimation(kTrack, name, false);
    if (!entry || !onEnd) return;
    // The callback is moved into the entry, so it belongs to this one play and not to later
    // animations on the track.
    entry->onComplete = [onEnd = std::move(onEnd)](engine::TrackEntry&) { onEnd(); };
}

void MantisSpineRoot::CancleIdle() {
    if (engine::SkeletonAnimation* spine = Spine()) spine->GetState().SetEmptyAnimation(kTrack, 0);
    // Left true so that no tick starts a new idle; the uid goes back to -1 so that SetMantis can
    // schedule again.
    mIsPlayIdle = true;
    RemoveScheduler(mSchedulerUid);
    mSchedulerUid = -1;
}

void MantisSpineRoot::PlayEatAnim(std::function<void()> callBack) {
    PlayOnce("tunshi", std::move(callBack));
}

// Takes no callback, so the caller gets no signal when it ends.
void MantisSpineRoot::PlayBeEatAnim() {
    PlayOnce("beitunshi", nullptr);
}

void MantisSpineRoot::PlayAnim(const std::string& name, std::function<void()> callBack) {
    PlayOnce(name, std::move(callBack));
}

void MantisSpineRoot::SetEmptyAnim() {
    if (engine::SkeletonAnimation* spine = Spine()) spine->GetState().SetEmptyAnimation(kTrack, 0);
}

void MantisSpineRoot::SetSpeed(float speed) {
    // Scales the time of the whole skeleton animation, idles included, until it is set again.
    if (engine::SkeletonAnimation* spine = Spine()) spine->timeScale = speed;
}

void MantisSpineRoot::SetShowOrHide(bool isShow) {
    GetGameObject()->SetActive(isShow);
}

void MantisSpineRoot::SetOpposite(int flip) {
    engine::Vector3& scale = GetGameObject()->GetTransform().localScale;
    // The flip multiplies the current scale: -1 turns x from 0.5 to -0.5, and a second -1 turns it
    // back.
    scale = {scale.x * static_cast<float>(flip), scale.y, 0};
}
