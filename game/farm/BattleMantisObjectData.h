#pragma once
#include <functional>
#include <string>
#include <vector>

#include "farm/FarmWalkerObjectData.h"

struct MyHeroMantisInfo;
struct MyMantisInfo;

// One owned mantis (or hero mantis) living on the farm: it gets hungry, wanders, plays at the stake,
// the flower and the grass, eats thrown food, drops gold, pairs and lays eggs, flees an intruder and
// answers the player's drag and drop. The timed actions are executions started from its decision
// step; this record decides when each starts.
class BattleMantisObjectData : public FarmWalkerObjectData {
  public:
    // Fullness at or below which a mantis goes for thrown food.
    static constexpr float kNeedEatingHunger = 500;

    void Init() override;
    void BattleUpdate(float dt) override;
    float GetMoveSpeed() const override;
    void UpdateAI(float dt) override;

    void InitMantisInfo(MyMantisInfo* info);
    void InitMyHeroMantisInfo(MyHeroMantisInfo* info) { mMyHeroMantisInfo = info; }
    // Once the view exists: the dress, the hunger from the model and its maximum.
    void InitUnitByMantisInfo();
    void InitMantisAttachment();
    void InitHeroMsgPaint();
    // The hero's star picture (whole groups of five, rounded up) and star text (the stars within
    // the group, 5 for a full one).
    static int HeroStarPicture(int star) { return (star + 4) / 5; }
    static int HeroStarText(int star) { return star % 5 == 0 ? 5 : star % 5; }

    // Queries.
    bool CanLove() const;
    bool CanBreed() const;
    bool IsBestParent() const;
    bool IsFear() const;
    bool IsNeedEating() const;
    bool IsHungry() const;
    bool CanCreateGold() const;
    class BattleEffectFoodData* GetCanEatFood() const;
    bool CanControlled() const override;
    int64_t MantisUid() const { return mMantisUid; }
    // Sold, released or removed: inactive, its view marked, the model link cleared, and a nest it
    // was walking to shows its egg again.
    void LeaveFarm();

    // Action starters.
    void StartSaunter(float tx, float ty);
    void FinishSaunter() override;
    void StartEat();
    void StartHungry() { mMantisUnitState = MantisUnitState::HUNGRY; }
    void GotoLove(bool isAuto);
    void StartCreateGold();
    void StartWoodenStake();
    void StartFlower();
    void StartEating();
    void GotoBreed(int index, BattleMantisObjectData* father);
    void BreedConsumeHunger();
    void FinishEat();
    float GetHungerFoodRecoverValue() const;
    void ResetGoldCoolDownTimer();
    void ResetBreedCoolDownTimer() {}

    // Both leave a line move and court each other; with isNeedMove they first walk together.
    void CourtWith(BattleMantisObjectData& partner, bool isMother, bool isNeedMove);
    // The pairing lesson's hold: the mantis ends its walk and stands at its spot, its decisions and
    // moves off, until the drop pairs it; dropped alone it goes back there.
    void HoldForGuide(engine::Vector3 spot);

    // Drag and drop.
    void EndControlled() override;
    void ControllMovingFunc();
    void ControllMoveFinishFunc();
    void ResetPos();
    bool IsOutBreedRect() const;
    bool IsOutHoleRect() const;

    // Hunger in the attribute store.
    float CurHunger() const;
    void CurHunger(float value);

    // The player model's records; the model's maps never move an entry while it is held. A mantis
    // leaving the model leaves the farm in the same call, and LeaveFarm clears the link.
    MyMantisInfo* mMyMantisInfo = nullptr;
    // The owned mantis's uid, kept for the queries made after it left (0 for a hero).
    int64_t mMantisUid = 0;
    MyHeroMantisInfo* mMyHeroMantisInfo = nullptr;
    float mGoldCoolDownTimer = 0;
    // Where the pairing lesson stands the mantis: the dragged one's spot unless held elsewhere.
    engine::Vector3 mGuideSpot{-2, 0, 0};
    bool mIsHero = false;
    std::string mLastAction;

  private:
    void UpdateHeroPaint();
    void DrainHunger(float dt);
    void UpdateStatusBubble();
    void Decide();
    void ChooseIdleAction();
    void StartFun(engine::Vector3 pos, const std::string& action, float waitTimer);
    void PairWith(BattleMantisObjectData& partner, bool isMother, bool isNeedMove);
    bool TrySellOnDrop();
    void DropWithoutPartner();
    engine::Vector3 RandomOwnAreaPoint() const;
    float DrawGoldCoolDown(float spread) const;
};
