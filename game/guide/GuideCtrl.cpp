/*
 * Reads a list of guide steps from template data and offers them to the guide manager while the
 * component lives. On binding, ReadList builds the steps one by one: ReadItem finds a reader for
 * each key, and Validate then checks the step as a whole. Errors travel back as text, an empty
 * string meaning success, and each level puts its own position in front. At run time Update passes
 * the steps to Offer, which adds those the manager accepts, at once or after a short wait. Steps
 * are shared pointers, because the manager and delayed calls may hold them too.
 */
#include "guide/GuideCtrl.h"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "framework/GameSettings.h"
#include "guide/GuideManager.h"
#include "tables/StaticDataInterface.h"

namespace {

using Json = nlohmann::json;
using engine::BindContext;

constexpr float kBeginStepWait = 0.05f;

// Ties a key in the step object to the code that reads its value; read returns an error text,
// empty on success.
struct MemberReader {
    const char* name;
    std::function<std::string(GuideItem&, const Json&, const BindContext&)> read;
};

// Captures the pointer to member, so one template serves members of different types and the
// engine's Read is chosen by the type of the member.
template <typename M>
MemberReader Member(const char* name, M GuideItem::*member) {
    return {name, [member](GuideItem& item, const Json& v, const BindContext& ctx) {
                return engine::field_detail::Read(item.*member, v, ctx);
            }};
}

// Appends to out as it goes, so events before a bad one are already in the list when an error
// returns. That does no harm, as ReadList drops the whole step.
std::string ReadEvents(std::vector<GuideEventBinding>& out, const Json& v, const BindContext& ctx) {
    if (!v.is_array()) return "expects a list of events";
    for (const Json& e : v) {
        GuideEventBinding binding;
        std::string error = engine::field_detail::Read(binding.target, e.value("target", Json("")), ctx);
        if (!error.empty()) return "event target " + error;
        // A missing key reads as an empty string, so an event without an argument may simply leave
        // out "arg".
        binding.component = e.value("component", "");
        binding.method = e.value("method", "");
        binding.argument = e.value("arg", "");
        const engine::ComponentRegistry::Entry* entry = engine::ComponentRegistry::Find(binding.component);
        // The method is looked up in the field table of the named class and must be a handler
        // there, so a misspelled name fails while the template is bound and not when the step
        // starts.
        const engine::FieldBinder* method =
            entry && entry->fields ? entry->fields->Find(binding.method) : nullptr;
        if (!method || !method->IsHandler())
            return "event " + binding.component + "." + binding.method + " is not a string method of a class";
        // A known class is not enough: the target object itself must carry an instance of it, or
        // the event would have nothing to act on.
        bool found = false;
        for (const auto& c : binding.target->RawComponents()) found = found || entry->isInstance(*c);
        if (!found) return "event target " + binding.target->GetName() + " has no " + binding.component;
        out.push_back(std::move(binding));
    }
    return {};
}

// Built once, on the first call. A new GuideItem member needs an entry here before templates can
// use it, because ReadItem refuses unknown keys. The two event lists have readers of their own, as
// their entries are checked against the component registry.
const std::vector<MemberReader>& Readers() {
    static const std::vector<MemberReader> readers = {
        Member("mGuideID", &GuideItem::mGuideID),
        Member("mGuideGroupID", &GuideItem::mGuideGroupID),
        Member("mGuideInx", &GuideItem::mGuideInx),
        Member("mRemark", &GuideItem::mRemark),
        Member("mTips", &GuideItem::mTips),
        Member("mRequireLevel", &GuideItem::mRequireLevel),
        Member("mRequireGuideGroupID", &GuideItem::mRequireGuideGroupID),
        Member("mRequireStage", &GuideItem::mRequireStage),
        Member("mTriggerCommand", &GuideItem::mTriggerCommand),
        Member("mFinishedCommand", &GuideItem::mFinishedCommand),
        Member("mDelayTime", &GuideItem::mDelayTime),
        Member("mMaskTouchDelayTime", &GuideItem::mMaskTouchDelayTime),
        Member("mGuideType", &GuideItem::mGuideType),
        Member("mGuideShape", &GuideItem::mGuideShape),
        Member("mGuideTipsPosition", &GuideItem::mGuideTipsPosition),
        Member("mClickImage", &GuideItem::mClickImage),
        Member("mIsTempArea", &GuideItem::mIsTempArea),
        Member("mSceneFixSpriteRenderer", &GuideItem::mSceneFixSpriteRenderer),
        Member("mEnablePass", &GuideItem::mEnablePass),
        Member("mIsMaskBlack", &GuideItem::mIsMaskBlack),
        Member("mClickGuideContineType", &GuideItem::mClickGuideContineType),
        Member("mIsShowHand", &GuideItem::mIsShowHand),
        Member("mHandAngle", &GuideItem::mHandAngle),
        Member("mHandOffset", &GuideItem::mHandOffset),
        Member("mIsNotCheckDrawLen", &GuideItem::mIsNotCheckDrawLen),
        Member("mDrawStart", &GuideItem::mDrawStart),
        Member("mDrawEnd", &GuideItem::mDrawEnd),
        {"mOnGuideStart", [](GuideItem& item, const Json& v,
                             const BindContext& ctx) { return ReadEvents(item.mOnGuideStart, v, ctx); }},
        {"mOnGuideEnd", [](GuideItem& item, const Json& v,
                           const BindContext& ctx) { return ReadEvents(item.mOnGuideEnd, v, ctx); }},
    };
    return readers;
}

// The moments gameplay reports through TriggerCommand: a step waiting for any other never starts.
bool IsReportedTrigger(GuideCommand command) {
    // None stands in the list because a step without a trigger waits for nothing. A command that
    // gameplay starts to report must be added here, or steps using it are refused on binding.
    switch (command) {
        case GuideCommand::None:
        case GuideCommand::OpenEgg:
        case GuideCommand::FinishEgg:
        case GuideCommand::WenDingBreed:
        case GuideCommand::BuWenDingBreed:
        case GuideCommand::Intruder:
        case GuideCommand::SellMantis:
            return true;
        default:
            return false;
    }
}

// What keeps a read step from being shown: its row, its trigger, its target objects.
std::string Validate(GuideItem& item) {
    // Offer relies on this check: it reads the row's fields without a null test.
    if (!item.mGuideData()) return "has no row in the Guide table";
    if (!IsReportedTrigger(item.mTriggerCommand)) return "waits for a trigger command nothing reports";
    if (item.Is_ShowClickImage() && !item.mClickImage) return "has no click image";
    if (!item.HasTargets()) return "is a drag step without its start and end";
    return {};
}

std::string ReadItem(GuideItem& item, const Json& v, const BindContext& ctx) {
    if (!v.is_object()) return "expects a step object";
    // Walks the keys that are present, so a member the template leaves out keeps its default from
    // GuideItem.
    for (const auto& [key, value] : v.items()) {
        const std::string& member = key;  // clang before 16 cannot capture a structured binding
        const auto& readers = Readers();
        const auto reader = std::find_if(readers.begin(), readers.end(),
                                         [&](const MemberReader& r) { return member == r.name; });
        if (reader == readers.end()) return "has no member " + key;
        if (std::string error = reader->read(item, value, ctx); !error.empty()) return key + " " + error;
    }
    // Runs after the last key because its checks combine members, such as the step's type with its
    // click image.
    return Validate(item);
}

std::string ReadList(GuideCtrl& ctrl, const Json& v, const BindContext& ctx) {
    if (!v.is_array()) return "expects a list of steps";
    std::vector<std::shared_ptr<GuideItem>> list;
    for (size_t i = 0; i < v.size(); ++i) {
        auto item = std::make_shared<GuideItem>();
        // The id in brackets is whatever has been read so far. The JSON library walks keys in
        // alphabetical order, so an error in mClickImage is reported before mGuideID has been
        // read.
        if (std::string error = ReadItem(*item, v[i], ctx); !error.empty())
            return "step " + std::to_string(i) + " (" + item->mGuideID + ") " + error;
        list.push_back(std::move(item));
    }
    // Reached once the steps have all passed; after an error the component keeps the list it had.
    ctrl.mGuideList = std::move(list);
    return {};
}

}  // namespace

const engine::FieldTable& GuideCtrl::Fields() {
    static const engine::FieldTable t = {
        engine::FieldBinder{"mGuideList",
                            [](engine::Component& c, const Json& v, const BindContext& ctx) {
                                return ReadList(static_cast<GuideCtrl&>(c), v, ctx);
                            },
                            nullptr}};
    return t;
}

void GuideCtrl::Update() {
    CustomBehaviour::Update();
    for (size_t i = 0; i < mGuideList.size(); ++i) Offer(mGuideList[i]);
}

// Compares by identity: a running step that belongs to another component's list goes on untouched.
// Without a manager or a running step there is nothing to put away.
void GuideCtrl::OnDestroy() {
    GuideManager* manager = GuideManager::Instance();
    const GuideItem* running = manager ? manager->GetCurGuideItem() : nullptr;
    if (!running) return;
    if (std::any_of(mGuideList.begin(), mGuideList.end(),
                    [running](const auto& item) { return item.get() == running; }))
        manager->PutAwayCurGuide();
}

void GuideCtrl::Offer(const std::shared_ptr<GuideItem>& item) {
    GuideManager* manager = GuideManager::Instance();
    if (GameSettings::Instance().GAME_GUIDE_OFF || !manager || !manager->CheckGuide(*item)) return;
    const Static_Guide_t* row = item->mGuideData();
    // A row with IsBegin set and an Index other than 1 waits for kBeginStepWait; the others are
    // added at once. With IsBegin set, Index 1 therefore starts now and Index 3 takes the delayed
    // path.
    if (!row->IsBegin || row->Index == 1) {
        manager->AddGuide(item);
        return;
    }
    // The call holds its own share of the step and fetches the manager afresh, since either could
    // otherwise be gone by then. Update keeps offering the step during the wait, so several calls
    // may be pending, about three at 60 frames per second. CheckGuide is therefore asked again
    // right before adding: the step may have been taken or its conditions may have changed.
    StartSchedulerOnce(
        [item] {
            GuideManager* m = GuideManager::Instance();
            if (m && m->CheckGuide(*item)) m->AddGuide(item);
        },
        kBeginStepWait);
}

void GuideCtrl::UpdateGuideData() {
    StaticDataInterface::Guide.ReloadData();
    for (const auto& item : mGuideList) (void)item->mGuideData();
}
