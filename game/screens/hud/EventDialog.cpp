/*
 * Shows one training event from the user model and carries out the player's answer. Start copies
 * the event and finds its table row, and the display methods and the answers all work from those
 * two members. Agreeing first checks that the outcome still applies, then pays with a point or a
 * rewarded ad, has the choice recorded through Resolve, and only then applies the reward.
 * Declining records the other choice and may still grant goods. Each completed answer ends in the
 * dealt-with message, sent at once for goods and refusals, or when the result dialog closes for
 * changes to a mantis.
 */
#include "screens/hud/EventDialog.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/Log.h"
#include "framework/MessageManager.h"
#include "framework/SetShown.h"
#include "framework/UnityHelper.h"
#include "framework/Utils.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/TrainEventType.h"
#include "model/UserModel.h"
#include "screens/hud/EventMantis.h"
#include "screens/kit/ScreenLook.h"
#include "screens/kit/SkillItemUI.h"
#include "services/DataConstant.h"
#include "tables/StaticDataInterface.h"

using Look = ScreenLook;

namespace {

// The big picture and the option icon of each goods event.
struct GoodsLook {
    TrainEventType type;
    const char* picture;
    const char* icon;
};
constexpr GoodsLook kGoodsLooks[] = {
    {TrainEventType::AddGold, "Dialog/Common/Res/img_qiandao_1.png", "Common/ImageRes/Props/gold.png"},
    {TrainEventType::AddDiamond, "Dialog/Common/Res/img_qiandao_2.png", "Common/ImageRes/Props/zuanshi.png"},
    {TrainEventType::AddExp, "Dialog/Common/Res/img_qiandao_jingyan.png",
     "Common/ImageRes/Props/icon_daoju_jingyan.png"},
    {TrainEventType::AddDiamondGod, "Dialog/Common/Res/img_qiandao_jinshi.png",
     "Common/ImageRes/Props/img_tongyong_jinshuye.png"},
};

// Being in the table is what makes a type a goods event: a null result tells ShowOptions that the
// type has no picture or icon to show.
const GoodsLook* LookOf(int type) {
    for (const GoodsLook& look : kGoodsLooks)
        if (static_cast<int>(look.type) == type) return &look;
    return nullptr;
}

// Gold, diamond and experience options multiply an hour of the chapter's ad reward.
bool ScalesWithChapter(int type) {
    const auto t = static_cast<TrainEventType>(type);
    return t == TrainEventType::AddGold || t == TrainEventType::AddDiamond || t == TrainEventType::AddExp;
}

// A factor as a decimal number ("20", "2.5").
std::string Decimal(float value) {
    char buffer[32];
    // to_chars writes the shortest form that reads back as the same float and adds no terminating
    // zero, so the string is built up to end. A failed conversion gives an empty text.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

// A free function with no dialog behind it, so OpenResult can hand it to another dialog that calls
// it after this one has closed.
void EmitDealtWith() {
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_EXEC_TRAIN_EVENT);
}

}  // namespace

const engine::FieldTable& EventDialog::Fields() {
    using engine::Field;
    using D = EventDialog;
    // Built once, on the first call, on top of the base dialog's table, so the inherited entries
    // stay in it. A new handle or click handler needs its own entry here.
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(), {Field("mDescribe", &D::mDescribe),
                               Field("mRewardDes", &D::mRewardDes),
                               Field("mOptionDescribe1", &D::mOptionDescribe1),
                               Field("mOptionDescribe2", &D::mOptionDescribe2),
                               Field("mEventMantis", &D::mEventMantis),
                               Field("mGoldOrDiamond", &D::mGoldOrDiamond),
                               Field("mGoldOrDiamondImage", &D::mGoldOrDiamondImage),
                               Field("mButtonGoldOrDiamond1", &D::mButtonGoldOrDiamond1),
                               Field("mButtonGoldOrDiamond2", &D::mButtonGoldOrDiamond2),
                               Field("mGoldOrDiamondImage1", &D::mGoldOrDiamondImage1),
                               Field("mGoldOrDiamondImage2", &D::mGoldOrDiamondImage2),
                               Field("mGoldOrDiamondNum1", &D::mGoldOrDiamondNum1),
                               Field("mGoldOrDiamondNum2", &D::mGoldOrDiamondNum2),
                               Field("mGetTalent", &D::mGetTalent),
                               Field("mTalentUp", &D::mTalentUp),
                               Field("mQualificationUp", &D::mQualificationUp),
                               Field("TalentItemUI", &D::TalentItemUI),
                               Field("mFreeNum", &D::mFreeNum),
                               Field("mFreeTime", &D::mFreeTime),
                               Field("Free", &D::Free),
                               Field("Ad", &D::Ad),
                               Field("AdNum", &D::AdNum),
                               Field("QualityTextImage", &D::QualityTextImage),
                               Field("mStarQuality", &D::mStarQuality),
                               engine::Handler("ButtonClick", &D::ButtonClick),
                               engine::Handler("CloseButtonClick", &D::CloseButtonClick)});
    return table;
}

// The cast cuts toward zero: 2.5 × 3 gives 7.5 and so 7. The option labels and the grant both go
// through here, so the same factor and base give the same figure in both.
int64_t EventDialog::OptionAmount(float factor, int64_t base) {
    return static_cast<int64_t>(factor * static_cast<float>(base));
}

std::string EventDialog::RefusalOf(const TrainEventInfo& event) {
    UserModel& model = UserModel::Instance();
    // The model alone decides whether the event is refused. Everything below only picks the text
    // for a refusal that is already certain.
    if (model.TrainEventApplies(event)) return {};
    const MyMantisInfo* mantis = model.FindMyMantis(event.mantisUID);
    if (!mantis) return "不存在的螳螂";
    const Static_MantisEvent_t* row = StaticDataInterface::MantisEvent.GetMantisEvent(event.eventID);
    // The table row's reward type wins; the type stored in the event is used only when its row is
    // missing.
    switch (static_cast<TrainEventType>(row ? row->RewardType : event.rewardType)) {
        case TrainEventType::AddTalent:
            return "螳螂天赋已满";
        case TrainEventType::UpLevelTalent:
            // A level-up can fail for two reasons: a talent the mantis still holds must be at its
            // top level, and one it doesn't hold can't be raised at all.
            return mantis->talentInfos.contains(event.talentInfo.Id) ? "天赋已满级" : "不存在的天赋";
        case TrainEventType::RemoveTalent:
            return "不存在的天赋";
        default:
            return "螳螂资质已达最大";
    }
}

void EventDialog::Start() {
    // Without the parameter the lookup runs with 0. If no event has that uid, the dialog stays
    // unfilled and mEventData stays null, which turns the answer buttons off.
    const int64_t uid = GetParameter<int64_t>("eventUid").value_or(0);
    const auto& events = UserModel::Instance().mTrainEventInfos;
    const auto event = events.find(uid);
    if (event == events.end()) {
        Log::Warning("不存在的训练事件" + std::to_string(uid));
        return;
    }
    // A copy, so the dialog keeps its data even after the model removes the event from its map.
    trainEventData = event->second;
    mEventData = StaticDataInterface::MantisEvent.GetMantisEvent(trainEventData.eventID);
    if (!mEventData) {
        Log::Warning("不存在的训练事件" + std::to_string(trainEventData.eventID));
        return;
    }
    parameters = std::make_shared<DialogParameters>();
    // The show methods read mEventData without a check, so they may run only after the row has
    // been found.
    ShowEvent();
    ShowOptions();
    ShowMilestone();
    // The direct call fills the points line at once; the scheduled calls then keep the countdown
    // and the free and ad marks current while the dialog is open.
    RefreshPoints();
    StartScheduler([this] { RefreshPoints(); }, 1, -1);
}

int EventDialog::RewardType() const {
    return mEventData ? mEventData->RewardType : 0;
}

void EventDialog::ShowEvent() {
    Look::SetText(mDescribe, mEventData->Describe);
    Look::SetText(mRewardDes, mEventData->RewardDes);
    Look::SetText(mOptionDescribe1, mEventData->OptionDescribe1);
    Look::SetText(mOptionDescribe2, mEventData->OptionDescribe2);
    // A mantisUID of 0 marks an event without a mantis. The card and the big picture share the
    // place, so exactly one of them is switched on.
    const bool hasMantis = trainEventData.mantisUID != 0;
    SetShown(mEventMantis, hasMantis);
    SetShown(mGoldOrDiamond, !hasMantis);
    if (EventMantis* card = mEventMantis.Get(); card && hasMantis) card->Init(trainEventData.mantisUID);
}

void EventDialog::ShowOptions() {
    const auto type = static_cast<TrainEventType>(RewardType());
    // Compares addresses, not contents: the group whose address is passed is shown and the other
    // four are hidden. A null pointer hides all five.
    const auto showOnly = [this](const engine::Handle<engine::GameObject>* shown) {
        for (const auto* group :
             {&mButtonGoldOrDiamond1, &mButtonGoldOrDiamond2, &mGetTalent, &mTalentUp, &mQualificationUp})
            SetShown(*group, group == shown);
    };
    switch (type) {
        case TrainEventType::AddTalent:
            showOnly(&mGetTalent);
            if (SkillItemUI* icon = TalentItemUI.Get()) icon->Init(trainEventData.talentInfo, true);
            return;
        case TrainEventType::UpLevelTalent:
            return showOnly(&mTalentUp);
        case TrainEventType::RemoveTalent:
            // Losing a talent has no reward to picture, so only the option texts remain.
            return showOnly(nullptr);
        case TrainEventType::UpZiZhi:
            return showOnly(&mQualificationUp);
        default:
            // A type that is neither a mantis outcome nor in the goods table leaves the groups as
            // they were.
            if (LookOf(RewardType())) ShowGoodsOptions(RewardType());
    }
}

// Call only with a type that LookOf knows, as the result is used without a null check; ShowOptions
// tests this first.
void EventDialog::ShowGoodsOptions(int type) {
    for (const auto* group : {&mGetTalent, &mTalentUp, &mQualificationUp}) SetShown(*group, false);
    const GoodsLook* look = LookOf(type);
    Look::SetSprite(mGoldOrDiamondImage, look->picture);
    // The option icons keep the size of their slot.
    UnityHelper::UpdateSprite(look->icon, mGoldOrDiamondImage1, false);
    UnityHelper::UpdateSprite(look->icon, mGoldOrDiamondImage2, false);
    // Plain amounts are printed as the table has them, with no base involved, and both options
    // show.
    if (!ScalesWithChapter(type)) {
        SetShown(mButtonGoldOrDiamond1, true);
        SetShown(mButtonGoldOrDiamond2, true);
        Look::SetText(mGoldOrDiamondNum1, Decimal(mEventData->RewardValue1));
        Look::SetText(mGoldOrDiamondNum2, Decimal(mEventData->RewardValue2));
        return;
    }
    // The first reward is hidden when the base is 0, since any factor would then give 0. The
    // second depends on its factor instead, because a table value of 0 means declining brings
    // nothing.
    const int64_t base = BaseGoods().value_or(GoodsInfo{}).count;
    SetShown(mButtonGoldOrDiamond1, base != 0);
    SetShown(mButtonGoldOrDiamond2, mEventData->RewardValue2 != 0);
    Look::SetText(mGoldOrDiamondNum1,
                  GameFunction::GetScienceNumber(OptionAmount(mEventData->RewardValue1, base)));
    Look::SetText(mGoldOrDiamondNum2,
                  GameFunction::GetScienceNumber(OptionAmount(mEventData->RewardValue2, base)));
}

// Past the last milestone there is nothing to count down to: the line is hidden.
void EventDialog::ShowMilestone() {
    const UserModel& model = UserModel::Instance();
    // A negative value means that no further milestone exists. Otherwise the line shows the ads
    // still to watch: with the next one at 10 and 7 watched, it reads 3.
    const int64_t next = StaticDataInterface::AdsCountReward.GetNextTimes(model.mTrainEventAdsTimes);
    if (engine::Text* count = AdNum.Get()) {
        if (engine::GameObject* line = count->GetGameObject()->GetParent()) line->SetActive(next >= 0);
        count->text = std::to_string(next - model.mTrainEventAdsTimes);
    }
    const std::vector<int32_t> unlocked = StaticDataInterface::Chapter.GetUnlockQuality(model.mChapterID);
    // The fallback also guards back(), which must not be called on an empty list. It gives the
    // label of grade 100 and a difference of 0.
    const int grade = unlocked.empty() ? kLabelGrade : unlocked.back();
    Look::SetSprite(QualityTextImage, Look::Numbered(Look::kQualityLabel, std::max(grade, kLabelGrade)));
    Look::SetStarQuality(mStarQuality, grade - kLabelGrade);
}

void EventDialog::RefreshPoints() {
    const UserModel& model = UserModel::Instance();
    const std::string max = StaticDataInterface::Configs.GetDataById("EventPointMax");
    Look::SetText(mFreeNum, "免费次数" + std::to_string(model.mTrainEventPointCount) + "/" + max);
    // The countdown shows only below the maximum. With a maximum of 5, 3 points show 3/5 and the
    // time to the next point, while 5 points leave the time empty.
    const bool refilling =
        model.mTrainEventPointCount < StaticDataInterface::Configs.GetLongDataById("EventPointMax");
    Look::SetText(mFreeTime, refilling ? Utils::GetTimeMS(model.mTrainEventPointDownTime) + "后次数+1" : "");
    // Mirrors the choice in Agree: a point in hand shows the free mark, none shows the ad mark,
    // and with ads closed as well neither shows.
    SetShown(Ad, GameFunction::AdsIsOpen() && model.mTrainEventPointCount <= 0);
    SetShown(Free, model.mTrainEventPointCount >= 1);
}

// Asks for the reward anew on each call, so nothing has to be kept between display and grant.
// Other reward types and an empty list give nullopt; of a longer list only the first entry counts.
std::optional<GoodsInfo> EventDialog::BaseGoods() const {
    std::optional<GoodsList> hour;
    switch (static_cast<TrainEventType>(RewardType())) {
        case TrainEventType::AddGold:
            hour = GameFunction::GetGoldNotEnoughReward(60, false);
            break;
        case TrainEventType::AddDiamond:
            hour = GameFunction::GetDiamondNotEnoughReward(60, false);
            break;
        case TrainEventType::AddExp:
            hour = GameFunction::GetExpNotEnoughReward(60, false);
            break;
        default:
            break;
    }
    if (!hour || hour->empty()) return std::nullopt;
    return hour->front();
}

void EventDialog::ButtonClick(const std::string& name) {
    PlayClickSound();
    // Set only when Start found both the event and its row, so past this point the answers can use
    // both freely.
    if (!mEventData) return;
    if (name == "agree") return Agree();
    if (name == "disagree") Disagree();
}

void EventDialog::CloseButtonClick(const std::string& /*name*/) {
    ClickAndClose();
}

void EventDialog::Agree() {
    // Filled before any branch because OpenResult copies it for the result dialogs, which need the
    // mantis and the talent.
    parameters = std::make_shared<DialogParameters>();
    (*parameters)["mantisUid"] = trainEventData.mantisUID;
    (*parameters)["talentInfo"] = trainEventData.talentInfo;
    // Must stay ahead of the point and the ad, so that a player never pays for an outcome that
    // can't be applied.
    if (const std::string refusal = RefusalOf(trainEventData); !refusal.empty()) return DropStale(refusal);
    if (UserModel::Instance().mTrainEventPointCount >= 1) {
        // When the choice isn't accepted, nothing is granted and the dialog stays open for another
        // try.
        if (!Resolve(1, false)) return;
        ApplyAccepted();
        return Close();
    }
    if (!GameFunction::AdsIsOpen()) return GameUi::AddTipDialog(kWaitTip);
    // The ad ends later, when the dialog may be gone. The handle is looked up again in the
    // callback, which does nothing if the dialog no longer exists.
    engine::Handle<EventDialog> self(this);
    GameFunction::ShowRewardAd(DataConstant::AdPosition_GetEventPointCount, [self] {
        if (EventDialog* dialog = self.Get()) dialog->AgreeAfterAd();
    });
}

// The watched ad buys the point the event then spends; every milestone of ads grants a mantis.
void EventDialog::AgreeAfterAd() {
    Close();
    // The point has to be added before Resolve, which spends it.
    UserModel::Instance().UpdateTrainPoint(1);
    if (Resolve(1, true)) ApplyAccepted();
    // Counts the watched ad even if Resolve failed. The reward dialog opens only when the call
    // reports success.
    ApiHelper::AddTrainAdsTimes(1, [](int code, const GoodsList* goods) {
        if (code == ApiHelper::kDone) GameFunction::OpenRewardDialog(goods);
    });
}

void EventDialog::Disagree() {
    if (!Resolve(2, false)) return;
    // For events about a mantis this grants nothing, since GrantGoods ignores their types;
    // declining then just records the choice.
    GrantGoods(mEventData->RewardValue2);
    Close();
    EmitDealtWith();
}

// Takes 1 for agreeing and 2 for declining. The callback writes to a local that is read right
// after the call, so the answer must arrive before ExectTrainEvent returns; without one, code
// stays -1.
bool EventDialog::Resolve(int selectIndex, bool isAds) {
    int code = -1;
    ApiHelper::ExectTrainEvent(trainEventData.eventUID, selectIndex, isAds, [&code](int c) { code = c; });
    return code == ApiHelper::kDone;
}

// Goods events only: gold, diamonds and experience fly to the bar, gold leaves rise; nothing is
// granted for an amount of 0.
void EventDialog::GrantGoods(float factor) {
    const int type = RewardType();
    if (ScalesWithChapter(type)) {
        const std::optional<GoodsInfo> base = BaseGoods();
        const int64_t amount = base ? OptionAmount(factor, base->count) : 0;
        // The amount is positive only if a base was found, which makes reading base here valid. A
        // factor of 2.5 on a base of 1200 grants 3000.
        if (amount > 0) ApiHelper::UpdateGoods(base->type, base->ID, amount, ShowRewardEffectType::Fly);
        return;
    }
    if (static_cast<TrainEventType>(type) != TrainEventType::AddDiamondGod) return;
    // The fraction is dropped: 2.5 grants 2, and anything below 1 grants nothing.
    const auto amount = static_cast<int64_t>(factor);
    if (amount > 0)
        ApiHelper::UpdateGoods(GoodsType::Props, Constant::Diamond_God, amount, ShowRewardEffectType::Slip);
}

// Call only after Resolve has succeeded, as nothing here checks the payment. Talent and
// qualification gains open their result dialog only when the model call reports kDone.
void EventDialog::ApplyAccepted() {
    const int64_t mantisUid = trainEventData.mantisUID;
    const TalentInfo& talent = trainEventData.talentInfo;
    switch (static_cast<TrainEventType>(RewardType())) {
        case TrainEventType::AddTalent:
            return ApiHelper::AddMantisTalent(mantisUid, talent.Id, talent.level, [this](int code) {
                if (code == ApiHelper::kDone) OpenResult(Constant::UpMantisTalentDialog, "isGet", true);
            });
        case TrainEventType::UpLevelTalent:
            return ApiHelper::UpLevelMyMantisTalent(mantisUid, talent.Id, [this](int code) {
                if (code == ApiHelper::kDone) OpenResult(Constant::UpMantisTalentDialog, "isGet", false);
            });
        case TrainEventType::RemoveTalent:
            // Makes no model call of its own: the dialog opens straight away with the mantis and
            // talent that Agree stored. The empty key means no extra value is added.
            return OpenResult(Constant::ThrowMantisTalentDialog, {}, {});
        case TrainEventType::UpZiZhi: {
            MyMantisInfo* mantis = UserModel::Instance().FindMyMantis(mantisUid);
            if (!mantis) return;
            const float gain = GameFunction::GetTrainEventMantisAddZiZhiValue(*mantis);
            // The result dialog shows the value the call reports back, not the gain that was asked
            // for.
            return ApiHelper::UpMyMantisZiZhi(mantisUid, gain, [this](int code, float applied) {
                if (code == ApiHelper::kDone)
                    OpenResult(Constant::UpMantisQualificationDialog, "zizhi", applied);
            });
        }
        default:
            // Goods have no result dialog to send the message on closing, so it is sent here.
            GrantGoods(mEventData->RewardValue1);
            EmitDealtWith();
    }
}

// The result dialog tells that the event was dealt with when it closes.
void EventDialog::OpenResult(const char* path, const std::string& key, const std::any& value) {
    // Works on a copy, so the extra key and the callback stay out of the shared dictionary. Agree
    // must have filled parameters first.
    auto result = std::make_shared<DialogParameters>(*parameters);
    if (!key.empty()) (*result)[key] = value;
    (*result)["callBack"] = std::function<void()>(EmitDealtWith);
    GameUi::CreateDialog(path, result);
}

// The event no longer applies: the model drops it, nothing is spent, and the next one may open.
void EventDialog::DropStale(const std::string& reason) {
    GameUi::AddTipDialog(reason);
    // Comes before the message, so whoever reacts to it finds the stale event already dropped.
    UserModel::Instance().CheckTrainEvent();
    Close();
    EmitDealtWith();
}
