#pragma once
#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/FieldTable.h"
#include "framework/CustomBehaviour.h"
#include "framework/IMessageHandler.h"
#include "framework/widgets/IReuseScrollRect.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class BattleScene;
class ReuseScrollRectCtrl;

// What the normal and the hero line-up lists share: the recycling grid of cells (five a row, at
// least fifteen), the powers taken once when the list is first built, strongest first, the
// counter, and placing or removing a mantis on the chapter battlefield. The kind (which collection,
// which cap, which restriction offset) comes from the subclass.
class MantisLineUpScrollView : public CustomBehaviour, public IReuseScrollRect, public IMessageHandler {
  public:
    static const engine::FieldTable& Fields();

    static constexpr int kMinCount = 15;
    static constexpr int kEachLineCount = 5;
    static constexpr int kBottom = 100;

    void Start() override;
    void OnDestroy() override;
    void MessageCallbackHandler(const std::string& route, const std::any& msg) override;

    void Init();
    void InitRestriction();
    void InitMantisInfo();
    void SetActive(bool isShow);
    void SetOnAttackCount();
    void RefreshScrollView();
    void MantisWidgetClick(int64_t uid, int dataIndex);
    // Keeps the placed ones of the strongest allowed line-up, removes the others of this kind and
    // fills the free places; stops at the first placement that finds no free cell.
    void OnWarByOne();
    // The strongest allowed line-up of this kind, strongest first, at most the cap.
    std::vector<int64_t> GetCanOnBattle();
    int GetOnWarCount() const;
    static bool InLineUp(int64_t uid);
    // The chapter battle scene bound to the battle manager; null over a duel or with no battle.
    static BattleScene* ChapterBattleScene();
    // Shows or hides the box (the parent) of a cell's power text.
    static void ShowPowerBox(const engine::Handle<engine::Text>& power, bool show);
    // The career dialog, from a cell's career button.
    static void OpenCareerDialog();

    engine::Vector2 GetItemSize() override;
    engine::Vector2 GetItemGap() override { return mItemGap; }
    int GetAllDataCount() override;
    std::vector<engine::GameObject*> CreateUIItems(int count) override;
    void UpdateItem(int itemIndex, int dataIndex) override;
    int GetEachLineCount() override { return kEachLineCount; }
    int GetBottom() override { return kBottom; }

    engine::Vector2 mItemGap{10, 10};
    engine::Handle<engine::Text> mOnAttackTxt;
    engine::Handle<ReuseScrollRectCtrl> mScrollCtrl;
    engine::Handle<engine::GameObject> mContentTran;
    std::string mMantisPrefab;
    std::vector<int64_t> mMantisInfos;  // uids of the shown mantises, strongest first
    std::vector<engine::Handle<engine::GameObject>> mGoodItemWeight;
    int mMinCount = kMinCount;
    int mMaxOnWarNumber = 0;
    std::map<int64_t, float> mMantisPowerDic;
    bool mIsInit = false;
    std::vector<int> mRestrictionTypes;

  protected:
    // The collection of this kind, in its order.
    virtual std::vector<int64_t> CollectionUids() const = 0;
    virtual float CurrentPower(int64_t uid) const = 0;
    virtual int Cap() const = 0;
    // Whether the strongest-line-up walk may take that mantis beside the ones already chosen.
    virtual bool Allowed(int64_t uid, const std::vector<int64_t>& chosen) const = 0;
    // Binds the cell object to a mantis (uid 0: an empty cell).
    virtual void BindCell(engine::GameObject* cell, int64_t uid, int dataIndex, float power) = 0;
    bool Barred(int code) const;

  private:
    void Build();
    static void TakeOff(int64_t uid);
    // Places the mantis on the first free cell; false when none is free (nothing saved).
    static bool PutOn(int64_t uid);
    bool mListening = false;
};
