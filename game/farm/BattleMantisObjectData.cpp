/*
 * Decides and starts what an owned mantis or a hero does on the farm. BattleUpdate counts the
 * timers down; UpdateAI drains hunger, moves the unit and, when no action is set and the pause is
 * over, lets Decide pick one. Starting an action sets mCurMantisActionType and usually hands an
 * execution object to StartNewAction; a type of Nothing opens the way to the next decision. Drag
 * and drop enters from outside that loop through EndControlled and ControllMoveFinishFunc, which
 * end, sell or pair, while the guide flags hold decisions back.
 */
#include "farm/BattleMantisObjectData.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "battle/units/AttributeComponent.h"
#include "battle/units/BattleBaseObjectUnit.h"
#include "battle/units/BattleMantisAI.h"
#include "battle/units/BattleUnitConfig.h"
#include "battle/units/EventComponent.h"
#include "battle/units/UnitCanvasComponent.h"
#include "engine/core/Log.h"
#include "farm/BreedExecution.h"
#include "farm/BreedManager.h"
#include "farm/BreedNestComponent.h"
#include "farm/BreedScene.h"
#include "farm/BreedSellComponent.h"
#include "farm/CreateGoldExecution.h"
#include "farm/EatExecution.h"
#include "farm/FunExecution.h"
#include "farm/LoveExecution.h"
#include "framework/UnityHelper.h"
#include "guide/GuideManager.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/MyHeroMantisInfo.h"
#include "model/MyMantisInfo.h"
#include "model/UserModel.h"
#include "skill_assets/AttributeType.h"
#include "tables/StaticDataInterface.h"

namespace {

BreedManager& Manager() {
    return BreedManager::Instance();
}

BreedScene* Scene() {
    return Manager().mScene.Get();
}

float ConfigFloat(const char* key) {
    return StaticDataInterface::Configs.GetFloatDataById(key);
}

bool FeedUnlocked() {
    return GameFunction::IsUnlockFeed(false);
}

engine::Vector3 WorldPos(const engine::Handle<engine::GameObject>& marker) {
    return marker ? marker->GetWorldPosition() : engine::Vector3{};
}

float FinalAptitude(MyMantisInfo& info) {
    return info.GetRealData().finialZiZhi;
}

}  // namespace

void BattleMantisObjectData::Init() {
    FarmWalkerObjectData::Init();
    mHungryValue = 0;
    mGoldCoolDownTimer = DrawGoldCoolDown(0.5f);
}

void BattleMantisObjectData::InitMantisInfo(MyMantisInfo* info) {
    mMyMantisInfo = info;
    mMantisUid = info ? info->uid : 0;
}

// The record itself stays usable after this: mMantisUid is kept, but mMyMantisInfo is null, so
// code that can run later must test it. mCurBreedIndexId is read only under the Breed action,
// because GotoBreed sets the two together.
void BattleMantisObjectData::LeaveFarm() {
    mIsActive = false;
    if (mBattleBaseObjectUnit) mBattleBaseObjectUnit->mNeedDestroy = true;
    mMyMantisInfo = nullptr;
    if (mCurMantisActionType != MantisActionType::Breed || !Scene()) return;
    if (BreedNestComponent* nest = Scene()->GetNest(mCurBreedIndexId)) nest->mIsNeedShow = true;
}

// The first cool-down spreads the drops of a new farm (0.5); later ones keep the cadence (0.2).
float BattleMantisObjectData::DrawGoldCoolDown(float spread) const {
    // BreedSceneGoldCount acts as drops per minute. With a count of 6 the base is 10 s, so a
    // spread of 0.5 draws from 5 to 15 s and 0.2 from 8 to 12 s.
    const float base = 60 / ConfigFloat("BreedSceneGoldCount");
    return Manager().RandomRange((1 - spread) * base, (1 + spread) * base);
}

void BattleMantisObjectData::InitUnitByMantisInfo() {
    InitMantisAttachment();
    // Without a model record the mantis starts at hunger 0. MaxHunger must be set before the first
    // meal ends, since FinishEat caps the gain with it.
    CurHunger(mMyMantisInfo ? mMyMantisInfo->hunger : 0);
    SetAttribute(AttributeType::MaxHunger, ConfigFloat("MaxHunger"));
}

void BattleMantisObjectData::InitMantisAttachment() {
    if (!mMyMantisInfo || !mBattleBaseObjectUnit) return;
    const Static_MantisType_t* type = StaticDataInterface::MantisType.GetMantisType(mMyMantisInfo->ID);
    if (!type) return;
    const auto mod = [](const std::string& partId) {
        const Static_MantisBodyParts_t* part = StaticDataInterface::MantisBodyParts.GetMantisPart(partId);
        return part ? part->Mod : std::string();
    };
    BattleBaseObjectUnit& view = *mBattleBaseObjectUnit;
    view.ChangeAttachment(MantisPartType::Head, mod(type->AccessoryHead));
    view.ChangeAttachment(MantisPartType::Body, mod(type->AccessoryBody));
    view.ChangeAttachment(MantisPartType::Claw, mod(type->AccessoryClaw));
    // The wing takes the body's accessory, and only once the mantis has molted; a molt therefore
    // shows after this method has run again.
    view.ChangeAttachment(MantisPartType::Wing,
                          mMyMantisInfo->moltTimes != 0 ? mod(type->AccessoryBody) : "0");
}

namespace {

UnitCanvasComponent* CanvasOf(const BattleBaseObjectUnit* view) {
    if (!view) return nullptr;
    BattleUnitConfig* config = view->mBattleUnitConfig.Get();
    return config ? config->mUnitCanvasComponent.Get() : nullptr;
}

void SetSprite(const engine::Handle<engine::Image>& image, const std::string& path) {
    if (image) UnityHelper::UpdateSprite(path, image, true);
}

void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

}  // namespace

void BattleMantisObjectData::InitHeroMsgPaint() {
    UnitCanvasComponent* canvas = CanvasOf(mBattleBaseObjectUnit);
    if (!canvas || !mMyHeroMantisInfo) return;
    if (const Static_MantisHero_t* row = StaticDataInterface::MantisHero.GetMantisHero(mMyHeroMantisInfo->ID))
        SetSprite(canvas->mImageHeroPinZhi,
                  "Common/ImageRes/MantisHeroQuality/img_shenpin_di" + std::to_string(row->Quality) + ".png");
    SetText(canvas->mTextHeroLevel, "Lv" + std::to_string(mMyHeroMantisInfo->level));
    SetText(canvas->mTextHeroStar, std::to_string(mMyHeroMantisInfo->star));
}

void BattleMantisObjectData::UpdateHeroPaint() {
    UnitCanvasComponent* canvas = CanvasOf(mBattleBaseObjectUnit);
    if (!canvas || !mMyHeroMantisInfo) return;
    // Stars come in groups of five: 7 stars give picture (7 + 4) / 5 = 2 and text 2, while 5 stars
    // give picture 1 and text 5. This runs on the hero's AI steps, so changes of level and star
    // reach the view without a call from the model.
    const int star = mMyHeroMantisInfo->star;
    SetSprite(canvas->mImageHeroStar, "Common/ImageRes/MantisHeroStars/img_shenpin_xingxing" +
                                          std::to_string(HeroStarPicture(star)) + ".png");
    SetText(canvas->mTextHeroLevel, "Lv" + std::to_string(mMyHeroMantisInfo->level));
    SetText(canvas->mTextHeroStar, std::to_string(HeroStarText(star)));
}

void BattleMantisObjectData::BattleUpdate(float dt) {
    BattleUnitObjectData::BattleUpdate(dt);
    // A hero is active only while the scene shows mIsInShenPin. The switch has to stay out of
    // UpdateAI, which returns at once for an inactive unit and so could not turn the hero on
    // again.
    if (mIsHero) {
        const bool shown = Scene() && Scene()->mIsInShenPin;
        mIsActive = shown;
        if (mBattleBaseObjectUnit && mBattleBaseObjectUnit->mObj)
            mBattleBaseObjectUnit->mObj->SetActive(shown);
    }
    CountDownBreedCoolDown(dt);
    // The clamp makes the timer land on exactly 0, the value CanCreateGold tests for.
    if (mGoldCoolDownTimer != 0) mGoldCoolDownTimer = std::max(0.0f, mGoldCoolDownTimer - dt);
}

// The factors multiply: 1 normally, 3 in fear, 2 on the way to a nest and 6 when both hold.
float BattleMantisObjectData::GetMoveSpeed() const {
    float speed = 1;
    if (IsFear()) speed *= 3;
    if (mCurMantisActionType == MantisActionType::Breed) speed *= 2;
    return speed;
}

// The order matters: hunger and the bubble are kept up even while the mantis moves or acts,
// whereas a step taken up by movement ends before any decision. With mIsGuideStart set the mantis
// can still finish a move, but neither decides nor advances its action.
void BattleMantisObjectData::UpdateAI(float dt) {
    if (mIsStatic || mIsDead || mIsGuide || mIsHide || !mIsActive) return;
    if (mIsHero) UpdateHeroPaint();
    DrainHunger(dt);
    UpdateStatusBubble();
    SetViewBool("Hunger", mMantisUnitState == MantisUnitState::HUNGRY);
    if (!UpdateMovement(dt)) return;
    if (Manager().mIsGuideStart) return;
    if (mCurMantisActionType == MantisActionType::Nothing) {
        if (CountDownPause(dt)) return;
        Decide();
    }
    UpdateCurrentAction(dt);
}

// Heroes have no hunger values; the drain, the food rule and the starving rule leave them out.
void BattleMantisObjectData::DrainHunger(float dt) {
    if (mIsHero || !FeedUnlocked() || CurHunger() == 0) return;
    // The rate is per minute and is added, so it drains only when the table holds a negative
    // number: -60 with dt 0.1 takes off 0.1. The clamp at 0 lets IsHungry compare with exactly 0,
    // and from then on the early return also stops the model updates.
    CurHunger(std::max(0.0f, CurHunger() + ConfigFloat("HungerTimeDecrease") / 60 * dt));
    ApiHelper::UpdateMyMantisHunger(mMantisUid, CurHunger());
}

// Works out at most one change of the bubble per step. While mIsShowStatusBubble is set neither
// show branch can run, so an outdated bubble is first hidden here and its successor comes in a
// later step. BREED goes when the action is no longer Breed, NOT_LOVE when the mantis can love
// again; NOT_LOVE is shown only if no bubble is up and the mantis is neither breeding, courting
// nor able to love.
void BattleMantisObjectData::UpdateStatusBubble() {
    BattleBaseObjectUnit* view = mBattleBaseObjectUnit;
    if (!view) return;
    const bool canLove = CanLove();
    if (!view->mIsShowStatusBubble && mCurMantisActionType == MantisActionType::Breed) {
        view->ShowStatusBubble(HorseStatusType::BREED, 0);
    } else if (canLove || view->mIsShowStatusBubble || mCurMantisActionType == MantisActionType::Love) {
        if (canLove && view->mCurStatusType == HorseStatusType::NOT_LOVE)
            view->HideStatusBubble(HorseStatusType::NOT_LOVE);
        else if (view->mCurStatusType == HorseStatusType::BREED &&
                 mCurMantisActionType != MantisActionType::Breed)
            view->HideStatusBubble(HorseStatusType::BREED);
    } else {
        view->ShowStatusBubble(HorseStatusType::NOT_LOVE, 0);
    }
}

// The first rule that holds starts the next action.
void BattleMantisObjectData::Decide() {
    if (IsFear()) return StartSaunter(-1, -1);
    // Eating is tried before the starving rule. At hunger 0 both hold, and in the other order a
    // starving mantis would stop here and not go for food that lies ready.
    if (!mIsHero && IsNeedEating() && GetCanEatFood()) return StartEat();
    if (!mIsHero && IsHungry()) {
        // Only the unit state changes; the action stays Nothing. Decide therefore runs again in
        // later steps and can send the mantis to food thrown in the meantime.
        mMantisUnitState = MantisUnitState::HUNGRY;
        return;
    }
    if (UserModel::Instance().mIsOpenAutoBreed && CanBreed() && IsBestParent() && Manager().CanAutoBreed())
        return GotoLove(true);
    if (CanCreateGold()) return StartCreateGold();
    ChooseIdleAction();
}

// Saunter 100, and for a farm mantis the stake 30, the flower 30 and grass eating 100; the same fun
// action never runs twice in a row.
void BattleMantisObjectData::ChooseIdleAction() {
    std::vector<std::string> actions{"Saunter"};
    std::vector<int32_t> weights{100};
    if (!mIsHero) {
        actions.insert(actions.end(), {"WoodenStake", "Flower", "Eat"});
        weights.insert(weights.end(), {30, 30, 100});
    }
    // The draw is walked down the weights. For a farm mantis the sum is 260: a draw of 120 fails
    // Saunter's 100, leaves 20 and fits the stake's 30; a draw of 200 leaves 100, 70 and then 40,
    // which fits Eat. A hero has only Saunter in the list.
    int64_t r = Manager().RandomRange(0, std::accumulate(weights.begin(), weights.end(), 0) + 1);
    std::string pick;
    for (size_t i = 0; i < actions.size() && pick.empty(); ++i) {
        if (weights[i] >= r) pick = actions[i];
        r -= weights[i];
    }
    if (pick == mLastAction || pick == "Saunter")
        StartSaunter(-1, -1);
    else if (pick == "WoodenStake")
        StartWoodenStake();
    else if (pick == "Flower")
        StartFlower();
    else
        StartEating();
    // This keeps the draw, not what was really done. After Flower has run, a second Flower draw
    // turns into a saunter, and so does a third, until something else is drawn.
    mLastAction = pick;
}

bool BattleMantisObjectData::IsFear() const {
    return !mIsHero && Manager().mIsIntrusion;
}

bool BattleMantisObjectData::IsNeedEating() const {
    return FeedUnlocked() && CurHunger() <= kNeedEatingHunger;
}

bool BattleMantisObjectData::IsHungry() const {
    return FeedUnlocked() && CurHunger() == 0;
}

BattleEffectFoodData* BattleMantisObjectData::GetCanEatFood() const {
    return Manager().GetNearestFood(this);
}

// The looser of the two pairing tests, used for the bubble and for a drop by the player. It does
// not look at heroes, the tree hole or egg slots; CanBreed adds those for automatic pairing, and
// the drop code tests for heroes itself.
bool BattleMantisObjectData::CanLove() const {
    if (mCurMantisActionType == MantisActionType::Love || mBreedCoolDownTimer != 0) return false;
    return !FeedUnlocked() || ConfigFloat("HungerBreedDecrease") <= CurHunger();
}

bool BattleMantisObjectData::CanBreed() const {
    if (mIsHero || mBreedCoolDownTimer != 0) return false;
    if (FeedUnlocked() && ConfigFloat("HungerBreedDecrease") > CurHunger()) return false;
    if (mMyMantisInfo && mMyMantisInfo->place == MantisPlace::TreeHole) return false;
    return Manager().GetFreeEggSlotIndex() != -1;
}

// Among the four best by final aptitude of all owned mantises, ties in the model's order (as a
// stable sort would rank them): fewer than four rank before it. Counting keeps the test linear.
bool BattleMantisObjectData::IsBestParent() const {
    UserModel& model = UserModel::Instance();
    const float mine = mMyMantisInfo ? FinalAptitude(*mMyMantisInfo) : 0;
    if (mMyMantisInfo) ENGINE_LOG_INFO("IsBestParent finialZiZhi = " + std::to_string(mine));
    ENGINE_LOG_INFO("IsBestParent uid = " + std::to_string(mMantisUid));
    if (model.mMyMantisInfos.size() <= 4) return true;
    if (!mMyMantisInfo) return false;
    int before = 0;
    // Tells whether a tied mantis stands before or after this one. With others at 90, 80, 70 and
    // 60 and this one at 60, a tie met before its own entry is the fourth ahead and gives false;
    // met after it, only three count and the result is true.
    bool passedSelf = false;
    for (auto& [uid, info] : model.mMyMantisInfos) {
        if (uid == mMantisUid) {
            passedSelf = true;
            continue;
        }
        const float theirs = FinalAptitude(info);
        if ((theirs > mine || (theirs == mine && !passedSelf)) && ++before >= 4) return false;
    }
    return true;
}

bool BattleMantisObjectData::CanCreateGold() const {
    return !mIsHero && mGoldCoolDownTimer == 0 && Manager().IsFinishBreedGoldGuide();
}

// A pairing or nesting mantis cannot be picked up, which is why EndControlled has no case that
// unwinds those two actions.
bool BattleMantisObjectData::CanControlled() const {
    return mCurMantisActionType != MantisActionType::Breed && mCurMantisActionType != MantisActionType::Love;
}

engine::Vector3 BattleMantisObjectData::RandomOwnAreaPoint() const {
    return mIsHero ? Manager().RandomTreeHolePos() : Manager().RandomSaunterPos();
}

// The pair -1, -1 stands for a random point in the mantis's own area, so that exact point cannot
// be asked for as a target.
void BattleMantisObjectData::StartSaunter(float tx, float ty) {
    SaunterTo(tx == -1 && ty == -1 ? RandomOwnAreaPoint() : engine::Vector3{tx, ty, 0});
}

void BattleMantisObjectData::FinishSaunter() {
    ENGINE_LOG_INFO("FinishSaunter");
    // In fear there is no pause, so the next decision comes without delay and the mantis keeps
    // running from point to point.
    mWaitTimer = IsFear() ? 0 : Manager().RandomRange(3.0f, 5.0f);
    mCurMantisActionType = MantisActionType::Nothing;
}

namespace {

// Parameters and creator are filled in before Init so that Init can already use them. The
// execution keeps a plain pointer to its creator, which must therefore outlive it; the caller gets
// ownership and passes it on to StartNewAction.
template <typename Execution>
std::unique_ptr<Execution> MakeExecution(BattleMantisObjectData& creator, ExecutionParameters parameters) {
    auto execution = std::make_unique<Execution>();
    execution->parameters = std::move(parameters);
    execution->mCreater = &creator;
    execution->Init();
    return execution;
}

}  // namespace

void BattleMantisObjectData::StartEat() {
    mCurMantisActionType = MantisActionType::Eat;
    // The food is looked up anew here, so a caller must have made sure, as Decide does in the same
    // step, that there is some.
    StartNewAction(MakeExecution<EatExecution>(*this, {{"Food", GetCanEatFood()}}));
}

void BattleMantisObjectData::StartCreateGold() {
    mCurMantisActionType = MantisActionType::Gold;
    // The gold cool-down is not redrawn here; CanCreateGold holds until ResetGoldCoolDownTimer is
    // called.
    Manager().CreateGold();
    StartNewAction(MakeExecution<CreateGoldExecution>(*this, {}));
}

void BattleMantisObjectData::StartFun(engine::Vector3 pos, const std::string& action, float waitTimer) {
    mCurMantisActionType = MantisActionType::Fun;
    StartNewAction(
        MakeExecution<FunExecution>(*this, {{"Pos", pos}, {"Action", action}, {"WaitTimer", waitTimer}}));
}

void BattleMantisObjectData::StartWoodenStake() {
    StartFun(Scene() ? WorldPos(Scene()->mMuZhuangTargetObject) : engine::Vector3{}, "Attack", 1.5f);
}

void BattleMantisObjectData::StartFlower() {
    StartFun(Scene() ? WorldPos(Scene()->mFlowerTargetObject) : engine::Vector3{}, "ShiFa", 3.5f);
}

void BattleMantisObjectData::StartEating() {
    static const std::vector<std::string> kEatings{"Chi1", "Chi2", "Chi3", "Chi4"};
    // The bound 4 must match the number of names above: a name added there is not drawn until the
    // bound grows, and one removed would let the index run past the end.
    const std::string& eating = kEatings[static_cast<size_t>(Manager().RandomRange(0, 4))];
    StartFun(Manager().RandomSaunterPos(), eating, 4.5f);
}

// Gives both mantises mirrored executions, each naming the other as Friend and exactly one of them
// the mother. The action types are not touched, so both callers set Love on the two before they
// come here. IsNeedMove is put in only when it is true; otherwise the key is absent.
void BattleMantisObjectData::PairWith(BattleMantisObjectData& partner, bool isMother, bool isNeedMove) {
    ExecutionParameters mine{{"IsMother", isMother}, {"Friend", &partner}};
    ExecutionParameters theirs{{"IsMother", !isMother}, {"Friend", this}};
    if (isNeedMove) {
        mine["IsNeedMove"] = true;
        theirs["IsNeedMove"] = true;
    }
    StartNewAction(MakeExecution<LoveExecution>(*this, std::move(mine)));
    partner.StartNewAction(MakeExecution<LoveExecution>(partner, std::move(theirs)));
}

// The pairing lesson's hold ends here: courting mantises step and move again.
void BattleMantisObjectData::CourtWith(BattleMantisObjectData& partner, bool isMother, bool isNeedMove) {
    for (BattleMantisObjectData* one : {this, &partner}) {
        // The line move is ended before the fields are set, so nothing done by ending it can
        // overwrite Love. The pause is dropped, and mIsGuide must be cleared because UpdateAI
        // returns at once while it is set.
        if (one->mMantisUnitState == MantisUnitState::LINE_MOVE) one->FinishMoveByLineMsg();
        one->mWaitTimer = 0;
        one->mCurMantisActionType = MantisActionType::Love;
        one->mIsGuide = false;
    }
    PairWith(partner, isMother, isNeedMove);
}

void BattleMantisObjectData::GotoLove(bool isAuto) {
    // A mantis in a line move only has that move ended; no pairing starts in this call.
    if (mMantisUnitState == MantisUnitState::LINE_MOVE) return FinishMoveByLineMsg();
    if (mMyMantisInfo)
        ENGINE_LOG_INFO("GotoLove finialZiZhi = " + std::to_string(FinalAptitude(*mMyMantisInfo)));
    BattleMantisObjectData* partner =
        isAuto ? Manager().GetBestMantisExceptSelect(this) : Manager().GetRandomMantisExceptSelect(this);
    // With no partner nothing has been changed yet: the action type is as before and the
    // auto-breed timer has not been restarted.
    if (!partner) return;
    Manager().mAutoBreedTimer = 20;
    mCurMantisActionType = MantisActionType::Love;
    partner->mCurMantisActionType = MantisActionType::Love;
    const bool isMother = Manager().RandomRange(1, 100) < 50;
    PairWith(*partner, isMother, true);
}

void BattleMantisObjectData::GotoBreed(int index, BattleMantisObjectData* father) {
    ENGINE_LOG_INFO("GotoBreed GotoBreed index = " + std::to_string(index));
    if (mMantisUnitState == MantisUnitState::LINE_MOVE) return FinishMoveByLineMsg();
    // Type and index are set before the move starts: the type doubles the walking speed, and
    // LeaveFarm needs both to give the nest its egg back if the mantis goes on the way.
    mCurMantisActionType = MantisActionType::Breed;
    mCurBreedIndexId = index;
    BreedNestComponent* nest = Scene() ? Scene()->GetNest(index) : nullptr;
    const engine::Vector3 nestPos = nest ? nest->GetGameObject()->GetWorldPosition() : mPos;
    StartLineMove(
        nestPos,
        [this, index, father] {
            StartNewAction(
                MakeExecution<BreedExecution>(*this, {{"BreedIndexId", index}, {"Father", father}}));
        },
        false);
}

void BattleMantisObjectData::BreedConsumeHunger() {
    if (!FeedUnlocked()) return;
    CurHunger(std::max(0.0f, CurHunger() + ConfigFloat("HungerBreedDecrease")));
}

float BattleMantisObjectData::GetHungerFoodRecoverValue() const {
    return ConfigFloat("HungerFoodRecover");
}

void BattleMantisObjectData::FinishEat() {
    // The gain is cut off at the maximum: 480 plus 600 with a maximum of 1000 gives 1000. Only the
    // attribute changes here; the model gets the new value with the next DrainHunger.
    CurHunger(std::min(CurHunger() + GetHungerFoodRecoverValue(), Attribute(AttributeType::MaxHunger)));
}

void BattleMantisObjectData::ResetGoldCoolDownTimer() {
    mGoldCoolDownTimer = DrawGoldCoolDown(0.2f);
}

float BattleMantisObjectData::CurHunger() const {
    return Attribute(AttributeType::CurHunger);
}

void BattleMantisObjectData::CurHunger(float value) {
    SetAttribute(AttributeType::CurHunger, value);
}

// A drag ends every walking action: a saunter or a fun visit is dropped, and a walk to food ends
// its eating without a gain, so that no left-over execution can later end another action.
void BattleMantisObjectData::EndControlled() {
    // The line move goes first, since ending it may change the action type that the switch then
    // reads.
    if (mMantisUnitState == MantisUnitState::LINE_MOVE) FinishMoveByLineMsg();
    switch (mCurMantisActionType) {
        case MantisActionType::Eat:
            if (auto* eating = dynamic_cast<EatExecution*>(mCurAction.get())) eating->Cancel();
            // Without this the callback of the dropped walk to the food would stay stored and
            // could fire for a later move.
            mFinishMoveLineCallBack = nullptr;
            mCurMantisActionType = MantisActionType::Nothing;
            break;
        case MantisActionType::Saunter:
        case MantisActionType::Fun:
            mCurMantisActionType = MantisActionType::Nothing;
            break;
        default:
            break;
    }
    FarmWalkerObjectData::EndControlled();
}

void BattleMantisObjectData::ControllMovingFunc() {
    BreedScene* scene = Scene();
    if (!scene || !GameFunction::IsUnlockToad(false)) return;
    // Called during a drag, this sets the flag according to the current position, so it also falls
    // when the mantis is moved out of the rect again.
    if (BreedSellComponent* toad = scene->mBreedSellComponent.Get())
        toad->SetCommonBool("ZhangZui", scene->IsInSellRect(mPos));
}

// True when the mantis was sold and takes no further part in the drop.
bool BattleMantisObjectData::TrySellOnDrop() {
    BreedScene* scene = Scene();
    if (!scene) return false;
    BreedSellComponent* toad = scene->mBreedSellComponent.Get();
    if (!scene->IsInSellRect(mPos)) {
        if (toad) toad->SetCommonBool("ZhangZui", false);
        return false;
    }
    // While the toad is locked the mantis is put back in its own area and the result is true
    // although nothing was sold, which ends the drop here.
    if (!GameFunction::IsUnlockToad(false)) {
        ResetPos();
        return true;
    }
    if (toad) {
        toad->SetCommonTrigger("Chi");
        toad->SetCommonBool("ZhangZui", false);
    }
    bool sold = false;
    // The callback writes to a local by reference and the result is read right after, so this
    // depends on SellMantis answering before it returns. When the sale fails the result is false
    // and the drop goes on like any other.
    ApiHelper::SellMantis(mMantisUid,
                          [&sold](int code, const GoodsList*) { sold = code == ApiHelper::kDone; });
    if (sold) LeaveFarm();
    return sold;
}

void BattleMantisObjectData::ControllMoveFinishFunc() {
    ENGINE_LOG_INFO("ControllMoveFinishFunc");
    if (TrySellOnDrop()) return;
    BreedManager& manager = Manager();
    if (!mIsHero && CanLove()) {
        BattleMantisObjectData* partner = manager.GetWillLoveMantis(this);
        if (partner) {
            // In the move-together step the dragged mantis is the father each time; otherwise the
            // draw is about even. The two are already together, so CourtWith is told that no walk
            // is needed.
            const bool isMother = !manager.mIsGuideMoveTogether && manager.RandomRange(1, 100) < 50;
            CourtWith(*partner, isMother, false);
            ENGINE_LOG_INFO("Controll Love");
            if (!manager.mIsGuideMoveTogether) return;
            ENGINE_LOG_INFO("FinishedCommand GuideCommand.WaitMoveTogether");
            // The flag falls before the guide is told, so whatever the guide starts in answer
            // finds the step finished.
            manager.mIsGuideMoveTogether = false;
            if (GuideManager* guide = GuideManager::Instance())
                guide->FinishedCommand(GuideCommand::WaitMoveTogether);
            return;
        }
        if (IsOutBreedRect()) ResetPos();
    } else if (mMyMantisInfo && mMyMantisInfo->place == MantisPlace::TreeHole && IsOutHoleRect()) {
        ResetPos();
    }
    DropWithoutPartner();
}

// During the move-together step a mantis left alone goes back to its spot of the lesson, and the
// step is put away before the end of the drag could end it: the guide offers the same drag again.
void BattleMantisObjectData::DropWithoutPartner() {
    if (!Manager().mIsGuideMoveTogether) return;
    SetPosWithOutZ(mGuideSpot);
    // mIsGuide is left as it is, so a held mantis stays at its spot and makes no decisions until a
    // later drop pairs it.
    mMantisUnitState = MantisUnitState::IDLE;
    mWaitTimer = Manager().RandomRange(1.0f, 2.0f);
    mCurMantisActionType = MantisActionType::Nothing;
    GuideManager* guide = GuideManager::Instance();
    const GuideItem* step = guide ? guide->GetCurGuideItem() : nullptr;
    if (step && step->mFinishedCommand == GuideCommand::WaitMoveTogether) guide->PutAwayCurGuide();
}

// Running moves are ended before the position is set, so ending them cannot shift the mantis off
// the spot. The view is stopped by hand because UpdateAI no longer gets past its first line once
// mIsGuide is set. CourtWith lifts the hold.
void BattleMantisObjectData::HoldForGuide(engine::Vector3 spot) {
    if (mMantisUnitState == MantisUnitState::WALK) FinishWalkToTarget();
    if (mMantisUnitState == MantisUnitState::LINE_MOVE) FinishMoveByLineMsg();
    SetViewMoving(false);
    mGuideSpot = spot;
    SetPosWithOutZ(spot);
    mIsGuide = true;
}

void BattleMantisObjectData::ResetPos() {
    SetPosWithOutZ(RandomOwnAreaPoint());
}

bool BattleMantisObjectData::IsOutBreedRect() const {
    return !Manager().IsInSaunterArea(mPos);
}

bool BattleMantisObjectData::IsOutHoleRect() const {
    return !Manager().IsInTreeHoleArea(mPos);
}
