/*
 * Runs a three-bowl shell game. StartOnce asks for a round, Begin shows the rewards, StartGame
 * covers them, Tick plays the moves one at a time, and OpenCallBack leads through Open and
 * ShowResult to AfterOpening, which offers a second bowl for an ad or calls ResetPos.
 * mTempIndexList maps each slot to the bowl standing in it and must stay in step with the bowls'
 * positions. Four members gate the flow: mIsStart lets Tick work, mChangeCount holds the moves
 * left, mIsPlayChange marks a move in progress, and mIsOpenChoose an opening.
 */
#include "screens/daily/SanYuanGuiDongDialog.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/DialogManager.h"
#include "framework/GameSettings.h"
#include "framework/RandomHelper.h"
#include "framework/SetShown.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/SanXianGuiDongInfo.h"
#include "model/UserModel.h"
#include "screens/daily/WanItem.h"
#include "screens/kit/ScreenLook.h"
#include "services/DataConstant.h"
#include "tables/StaticDataInterface.h"

namespace {

// The two kinds of move found in mActionTypes: a swap leaves the bowls exchanged, a feint brings
// them back to where they were.
constexpr int kSwap = 1;
constexpr int kFeint = 2;
constexpr int kFullScript = 15;
constexpr float kLineTime = 0.4f;
constexpr float kShuffleDelay = 0.23f;
// Must stay shorter than kGrantTime: the grant step can lead to ResetPos, which clears the list of
// opened bowls that the reveal reads.
constexpr float kRevealTime = 0.2f;
constexpr float kGrantTime = 0.25f;
// A fraction of the whole there-and-back time, so 0.25 falls midway through the outward half,
// where the two bowls pass each other.
constexpr float kFeintExchangeAt = 0.25f;

int Config(const char* key) {
    return StaticDataInterface::Configs.GetIntDataById(key);
}

// An index past the list leaves the image as it was. With nativeSize the image is also resized to
// the sprite it has just been given.
void SetSpriteAt(const engine::Handle<engine::Image>& image, const std::vector<std::string>& sprites,
                 size_t i, bool nativeSize) {
    if (!image || i >= sprites.size()) return;
    ScreenLook::SetSprite(image, sprites[i]);
    if (!nativeSize) return;
    if (engine::Image* img = image.Get()) img->SetNativeSize();
}

// The first path is taken by value and extended, so the caller's two paths stay intact and can be
// joined again in the other order.
std::vector<engine::Vector3> Joined(std::vector<engine::Vector3> first,
                                    const std::vector<engine::Vector3>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

}  // namespace

const engine::FieldTable& SanYuanGuiDongDialog::Fields() {
    using engine::Field;
    using S = SanYuanGuiDongDialog;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(), {Field("mWanTrans", &S::mWanTrans),
                               Field("mWanItems", &S::mWanItems),
                               Field("mDefaultTran", &S::mDefaultTran),
                               Field("mOtherTrans", &S::mOtherTrans),
                               Field("mNoStartObj", &S::mNoStartObj),
                               Field("mZunBeiStartObj", &S::mZunBeiStartObj),
                               Field("mCanOpenObj", &S::mCanOpenObj),
                               Field("mPassObj", &S::mPassObj),
                               Field("mAdSignObj", &S::mAdSignObj),
                               Field("mRemainTxt", &S::mRemainTxt),
                               Field("mRePlayCountTxt", &S::mRePlayCountTxt),
                               Field("mBtStartImg", &S::mBtStartImg),
                               Field("mBtSprites", &S::mBtSprites),
                               Field("mStartImg", &S::mStartImg),
                               Field("mStartlabelSprites", &S::mStartlabelSprites),
                               Field("mControlTwoOffsetY1", &S::mControlTwoOffsetY1),
                               Field("mControlTwoOffsetY2", &S::mControlTwoOffsetY2),
                               Field("mControlThreeOffsetY1", &S::mControlThreeOffsetY1),
                               Field("mControlThreeOffsetY2", &S::mControlThreeOffsetY2),
                               engine::Handler("ButtonClick", &S::ButtonClick),
                               engine::Handler("StartGuideEvent", &S::StartGuideEvent),
                               engine::Handler("GMButtonClick", &S::GMButtonClick)});
    return table;
}

// Not clamped at zero, which is why callers compare with zero rather than test for an exact value.
int SanYuanGuiDongDialog::FreeLeft() {
    return Config("SanXianCount") - UserModel::Instance().mSanXianGuiDongTimes;
}

int SanYuanGuiDongDialog::AdLeft() {
    return Config("SanXianMaxADCount") - UserModel::Instance().mSanXianGuiDongAdsTimes;
}

// The same bowl number indexes two lists: mWanItems for the bowl's behaviour here, and mWanTrans
// for the object that is moved, in BowlObject. Both give null when the number is out of range.
WanItem* SanYuanGuiDongDialog::Bowl(int index) const {
    return index >= 0 && static_cast<size_t>(index) < mWanItems.size() ? mWanItems[index].Get() : nullptr;
}

engine::GameObject* SanYuanGuiDongDialog::BowlObject(int index) const {
    return index >= 0 && static_cast<size_t>(index) < mWanTrans.size() ? mWanTrans[index].Get() : nullptr;
}

engine::GameObject* SanYuanGuiDongDialog::Layer(size_t i) const {
    return i < mOtherTrans.size() ? mOtherTrans[i].Get() : nullptr;
}

// Bowl positions are local to the default parent; the layer parents share its frame, so a bowl keeps
// its place when it changes layer.
void SanYuanGuiDongDialog::Start() {
    mInitPos.clear();
    // A missing bowl still adds an entry, so that mInitPos and mWanTrans share indexes when
    // ResetPos pairs them.
    for (const auto& bowl : mWanTrans)
        mInitPos.push_back(bowl ? bowl->GetTransform().localPosition : engine::Vector3{});
    SetStartTxt();
    SetShown(mNoStartObj, true);
    SetShown(mZunBeiStartObj, false);
    SetShown(mCanOpenObj, false);
    RefreshUI();
    engine::Handle<SanYuanGuiDongDialog> self(this);
    // Tick polls the state flags on this timer; the other methods only set flags and counts and
    // leave it to start the moves.
    StartScheduler(
        [self] {
            if (SanYuanGuiDongDialog* dialog = self.Get()) dialog->Tick();
        },
        kTick, -1);
}

void SanYuanGuiDongDialog::OnDestroy() {
    // Stops a running move before the base class tears the dialog down.
    if (mSequeue) mSequeue->Kill();
    BaseDialog::OnDestroy();
}

// Draws the free-game state first and then overrides it. With 3 free games all used and 2 of 5 ad
// games left, the label goes from 0/3 to 2/5 and the ad mark shows; with no ad games left the mark
// goes and the button takes its second sprite.
void SanYuanGuiDongDialog::RefreshUI() {
    const int free = FreeLeft();
    ScreenLook::SetText(mRePlayCountTxt,
                            std::to_string(free) + "/" + std::to_string(Config("SanXianCount")));
    SetSpriteAt(mBtStartImg, mBtSprites, 0, false);
    SetSpriteAt(mStartImg, mStartlabelSprites, 0, true);
    SetShown(mAdSignObj, free <= 0);
    if (free > 0) return;
    SetSpriteAt(mStartImg, mStartlabelSprites, 1, true);
    const int ads = AdLeft();
    ScreenLook::SetText(mRePlayCountTxt,
                            std::to_string(ads) + "/" + std::to_string(Config("SanXianMaxADCount")));
    SetShown(mAdSignObj, ads > 0);
    if (ads <= 0) SetSpriteAt(mBtStartImg, mBtSprites, 1, false);
}

void SanYuanGuiDongDialog::SetStartTxt() {
    switch (UserModel::Instance().mSanXianGuiDongTimes) {
        case 0:
            return Say("来玩一局吧~");
        case 1:
            return Say("我准备了更好的奖励。要再来一局吗？");
        case 2:
            return Say("还要继续吗？让你看看我压箱底的宝贝。");
        // From the third game on, only the remaining ad games decide between the invitation and
        // the line that sends the player away until tomorrow.
        default:
            return Say(AdLeft() <= 0 ? "请明日再来。" : "来玩一局吧~");
    }
}

// The host's line; an empty line hides the bubble.
void SanYuanGuiDongDialog::Say(const std::string& line) const {
    engine::Text* text = mRemainTxt.Get();
    if (!text) return;
    text->text = line;
    if (engine::GameObject* bubble = text->GetGameObject()->GetParent()) bubble->SetActive(!line.empty());
}

void SanYuanGuiDongDialog::ButtonClick(const std::string& param) {
    ScreenLook::PlayClick();
    if (param == "StartOnce") {
        // Free games are used up first; an ad is offered only when none are left, and the round is
        // then requested with isAd set.
        if (FreeLeft() > 0) return StartOnce(false);
        if (AdLeft() <= 0) return GameUi::AddTipDialog("当日次数已用完");
        engine::Handle<SanYuanGuiDongDialog> self(this);
        return GameFunction::ShowRewardAd(DataConstant::AdPosition_SanYuan_AddCount, [self] {
            if (SanYuanGuiDongDialog* dialog = self.Get()) dialog->StartOnce(true);
        });
    }
    if (param == "StartGame") return StartGame();
    if (param == "LeftBtn") return OpenCallBack(0);
    if (param == "MiddleBtn") return OpenCallBack(1);
    if (param == "RightBtn") return OpenCallBack(2);
    if (param == "PassOnce") return ResetPos();
    if (param == "Close") Close();
}

void SanYuanGuiDongDialog::StartOnce(bool isAd) {
    engine::Handle<SanYuanGuiDongDialog> self(this);
    ApiHelper::StartPlaySanXianGuiDong(isAd, mIsGuide, [self](int code, const SanXianGuiDongInfo* play) {
        SanYuanGuiDongDialog* dialog = self.Get();
        // A reply without a finished code or without round data changes nothing, so the dialog
        // stays on its start view.
        if (dialog && code == ApiHelper::kDone && play) dialog->Begin(*play);
    });
}

void SanYuanGuiDongDialog::Begin(const SanXianGuiDongInfo& play) {
    // The request has already carried the guide flag, so clearing it here limits it to a single
    // round.
    mIsGuide = false;
    mChangeCount = play.times;
    // Used as the duration of a swap, so a larger speed value makes the bowls slower: 0.5 times
    // 0.8 gives 0.4 for a swap and 0.8 for a feint.
    mTimer = mDefaultSpeed * play.speed;
    mActionTypes = play.actionTypes;
    mIsOpenBoxs.clear();
    // Keeps Tick idle while the rewards lie open; the shuffle waits for StartGame.
    mIsStart = false;
    engine::Handle<SanYuanGuiDongDialog> self(this);
    const auto open = [self](int index) {
        if (SanYuanGuiDongDialog* dialog = self.Get()) dialog->OpenCallBack(index);
    };
    for (int i = 0; i < static_cast<int>(mWanItems.size()); ++i) {
        WanItem* bowl = Bowl(i);
        if (!bowl) continue;
        // With two goods for three bowls, the bowl at index 2 gets no reward and no opening
        // callback.
        if (static_cast<size_t>(i) < play.goodsList.size())
            bowl->Init(play.goodsList[i], i, open);
        else
            bowl->Init(std::nullopt, i, nullptr);
        bowl->SetSkeletonState("kai");
        bowl->IsShowReward(true);
        bowl->ShowWarClick(false);
    }
    // The counts are read again now that the round has been granted.
    RefreshUI();
    SetShown(mNoStartObj, false);
    SetShown(mCanOpenObj, false);
    SetShown(mZunBeiStartObj, true);
    Say("记住一个奖励的位置，也许马上，它就是你的了");
}

// Covers the bowls at once and lets the shuffle begin after a short delay. The line is cleared on
// its own timer, 0.4 against 0.23, so the first move can start while it still shows.
void SanYuanGuiDongDialog::StartGame() {
    Say("你可看仔细了~");
    engine::Handle<SanYuanGuiDongDialog> self(this);
    StartSchedulerOnce(
        [self] {
            if (SanYuanGuiDongDialog* dialog = self.Get()) dialog->Say("");
        },
        kLineTime);
    for (const auto& bowl : mWanItems) {
        if (!bowl) continue;
        bowl->SetSkeletonState("kouwan");
        bowl->IsShowReward(false);
        bowl->ShowWarClick(true);
    }
    SetShown(mNoStartObj, false);
    SetShown(mZunBeiStartObj, false);
    SetShown(mCanOpenObj, false);
    StartSchedulerOnce(
        [self] {
            if (SanYuanGuiDongDialog* dialog = self.Get()) dialog->mIsStart = true;
        },
        kShuffleDelay);
}

void SanYuanGuiDongDialog::Tick() {
    if (!mIsStart) return;
    if (mChangeCount > 0 && !mIsPlayChange) {
        // Steps count up as mChangeCount falls: with 5 entries, a count of 5 reads entry 0 and a
        // count of 1 reads entry 4. A count above the list size gives a negative step and plays a
        // swap; a count of 3 starts at entry 2.
        const int n = static_cast<int>(mActionTypes.size());
        const int step = n - mChangeCount;
        const int kind = step >= 0 && step < n ? mActionTypes[step] : kSwap;
        const int i = RandomHelper::RandomRange(0, kSlots);
        // Drawn again until it differs from i, because a move needs two separate slots.
        int j = RandomHelper::RandomRange(0, kSlots);
        while (j == i) j = RandomHelper::RandomRange(0, kSlots);
        // The overload decides the move: two arguments play the feint, and the extra nullptr
        // selects the swap. Dropping it would turn each swap into a feint.
        if (kind == kFeint) return TwoMove(i, j);
        return TwoMove(i, j, nullptr);
    }
    // Repeats on each tick while the player has yet to choose. OpenCallBack sets mIsPlayChange,
    // which silences this prompt until ResetPos.
    if (mChangeCount <= 0 && !mIsPlayChange && !mIsOpenChoose) {
        SetShown(mCanOpenObj, false);
        Say("要开哪一个？");
    }
}

// Blends start to control and control to end, then blends those two points. At t 0.5 the result is
// a quarter start, half control and a quarter end.
engine::Vector3 SanYuanGuiDongDialog::Bezier2(engine::Vector3 startPos, engine::Vector3 controlPos,
                                              engine::Vector3 endPos, float t) {
    const engine::Vector3 a = startPos * (1 - t) + controlPos * t;
    const engine::Vector3 b = controlPos * (1 - t) + endPos * t;
    return a * (1 - t) + b * t;
}

std::vector<engine::Vector3> SanYuanGuiDongDialog::Bezier2Path(engine::Vector3 startPos,
                                                               engine::Vector3 controlPos,
                                                               engine::Vector3 endPos) const {
    std::vector<engine::Vector3> points;
    // Starts at 1 because the bowl already stands on the start point: 4 points give t at 0.25,
    // 0.5, 0.75 and 1.
    for (int k = 1; k <= mPointCount; ++k)
        points.push_back(
            Bezier2(startPos, controlPos, endPos, static_cast<float>(k) / static_cast<float>(mPointCount)));
    // Pins the last point to the exact target, so rounding cannot build up over many moves.
    if (!points.empty()) points.back() = endPos;
    return points;
}

// Takes slots, not bowl numbers, and looks up the bowls through mTempIndexList. If either bowl is
// missing both paths stay empty, and the callers check for that.
SanYuanGuiDongDialog::MovePaths SanYuanGuiDongDialog::PathsOf(int index, int nextIndex) const {
    MovePaths paths;
    paths.a = BowlObject(mTempIndexList[index]);
    paths.b = BowlObject(mTempIndexList[nextIndex]);
    if (!paths.a || !paths.b) return paths;
    const engine::Vector3 from = paths.a->GetTransform().localPosition;
    const engine::Vector3 to = paths.b->GetTransform().localPosition;
    // The midpoint on x whichever bowl is on the left: -200 and 100 give -100 - 100 + 150, that is
    // -50.
    const float mid = std::min(from.x, to.x) + std::abs(from.x - to.x) / 2;
    // Of slots 0, 1 and 2 only the outer pair is 2 apart, and it gets its own offsets for the
    // longer way round the middle bowl.
    const bool adjacent = std::abs(index - nextIndex) < 2;
    const float y1 = adjacent ? mControlTwoOffsetY1 : mControlThreeOffsetY1;
    const float y2 = adjacent ? mControlTwoOffsetY2 : mControlThreeOffsetY2;
    // One bowl arcs up and the other down, so they do not run through each other. The curve
    // reaches only half the control offset: on level ground, 100 lifts the bowl by 50.
    paths.p = Bezier2Path(from, {mid, from.y + y1, 0}, to);
    paths.q = Bezier2Path(to, {mid, from.y - y2, 0}, from);
    return paths;
}

// Adjacent slots: the two movers on the last two layers; outer slots: the middle bowl between them.
void SanYuanGuiDongDialog::Layer(int index, int nextIndex) const {
    engine::GameObject* a = BowlObject(mTempIndexList[index]);
    engine::GameObject* b = BowlObject(mTempIndexList[nextIndex]);
    if (!a || !b || mOtherTrans.size() < 3) return;
    if (std::abs(index - nextIndex) < 2) {
        a->SetParent(Layer(mOtherTrans.size() - 2));
        b->SetParent(Layer(mOtherTrans.size() - 1));
        return;
    }
    // Only the bowl that stays put goes on layer 1, between the two movers on layers 0 and 2.
    for (const auto& bowl : mWanTrans)
        if (bowl && bowl.Get() != a && bowl.Get() != b) bowl->SetParent(Layer(1));
    a->SetParent(Layer(0));
    b->SetParent(Layer(2));
}

void SanYuanGuiDongDialog::ToDefaultLayer() const {
    for (const auto& bowl : mWanTrans)
        if (bowl && mDefaultTran) bowl->SetParent(mDefaultTran.Get());
}

// Both kinds of move finish here. Clearing mIsPlayChange lets Tick start the next one, and the
// lower count moves it to the next entry.
void SanYuanGuiDongDialog::EndMove() {
    ToDefaultLayer();
    mIsPlayChange = false;
    --mChangeCount;
}

// The swap. Bowls are looked up through the old slot map, which is exchanged only once they have
// arrived; slots 0 and 2 turn {0, 1, 2} into {2, 1, 0}.
void SanYuanGuiDongDialog::TwoMove(int index, int nextIndex, std::function<void()> callBack) {
    mIsPlayChange = true;
    if (mSequeue) mSequeue->Kill();
    const MovePaths paths = PathsOf(index, nextIndex);
    Layer(index, nextIndex);
    mSequeue = engine::Tweens::NewSequence();
    // If a bowl is missing, the sequence holds just the callback, so the move still counts as done
    // and the round goes on.
    if (paths.a && paths.b) {
        mSequeue->Append(engine::Tweens::Path(paths.a, paths.p, mTimer, engine::PathType::Linear, true));
        mSequeue->Join(engine::Tweens::Path(paths.b, paths.q, mTimer, engine::PathType::Linear, true));
    }
    engine::Handle<SanYuanGuiDongDialog> self(this);
    mSequeue->AppendCallback([self, index, nextIndex, callBack] {
        SanYuanGuiDongDialog* dialog = self.Get();
        if (!dialog) return;
        dialog->EndMove();
        std::swap(dialog->mTempIndexList[index], dialog->mTempIndexList[nextIndex]);
        if (callBack) callBack();
    });
    mSequeue->SetTarget(GetGameObject());
}

// There and back: halfway in the bowls seem to change places, so the slot map is exchanged for the
// layering and exchanged back at the end.
void SanYuanGuiDongDialog::TwoMove(int index, int nextIndex) {
    mIsPlayChange = true;
    if (mSequeue) mSequeue->Kill();
    const MovePaths paths = PathsOf(index, nextIndex);
    Layer(index, nextIndex);
    const float duration = 2 * mTimer;
    mSequeue = engine::Tweens::NewSequence();
    if (paths.a && paths.b) {
        // Each bowl goes out on its own arc and returns on the other's, so the pair circles once
        // and ends where it began.
        mSequeue->Append(engine::Tweens::Path(paths.a, Joined(paths.p, paths.q), duration,
                                              engine::PathType::Linear, true));
        mSequeue->Join(engine::Tweens::Path(paths.b, Joined(paths.q, paths.p), duration,
                                            engine::PathType::Linear, true));
    }
    engine::Handle<SanYuanGuiDongDialog> self(this);
    mSequeue->InsertCallback(kFeintExchangeAt * duration, [self, index, nextIndex] {
        SanYuanGuiDongDialog* dialog = self.Get();
        if (!dialog) return;
        std::swap(dialog->mTempIndexList[index], dialog->mTempIndexList[nextIndex]);
        // Layers again with the exchanged map, so the two movers trade layers for the way back,
        // when each follows the other's arc.
        dialog->Layer(index, nextIndex);
    });
    mSequeue->AppendCallback([self, index, nextIndex] {
        SanYuanGuiDongDialog* dialog = self.Get();
        if (!dialog) return;
        dialog->EndMove();
        // Undoes the exchange made on the way, since the bowls are back in their first slots and
        // the next move reads this map.
        std::swap(dialog->mTempIndexList[index], dialog->mTempIndexList[nextIndex]);
    });
    mSequeue->SetTarget(GetGameObject());
}

void SanYuanGuiDongDialog::OpenCallBack(int index) {
    // Refuses a choice while a bowl is being opened, while moves remain, or after two bowls; the
    // next check refuses a bowl already opened.
    if (mIsOpenChoose || mChangeCount > 0 || mIsOpenBoxs.size() >= 2) return;
    if (std::find(mIsOpenBoxs.begin(), mIsOpenBoxs.end(), index) != mIsOpenBoxs.end()) return;
    // Stays set after the opening ends, which keeps Tick from writing its prompt over the result
    // and the offer of a second try.
    mIsPlayChange = true;
    mIsOpenChoose = true;
    mIsOpenBoxs.push_back(index);
    // The first bowl of a round opens at once; the second opens from the ad's callback.
    if (mIsOpenBoxs.size() == 1) return Open(index);
    engine::Handle<SanYuanGuiDongDialog> self(this);
    GameFunction::ShowRewardAd(DataConstant::AdPosition_SanYuan_Add_OpenCount, [self, index] {
        if (SanYuanGuiDongDialog* dialog = self.Get()) dialog->Open(index);
    });
}

void SanYuanGuiDongDialog::Open(int index) {
    WanItem* bowl = Bowl(index);
    if (!bowl) return;
    // Makes Close refuse until the grant step in ShowResult clears it.
    mIsPlayOpenAnim = true;
    engine::Handle<SanYuanGuiDongDialog> self(this);
    bowl->OpenRewardSkeletonG([self, index](const std::optional<GoodsInfo>& goods) {
        if (SanYuanGuiDongDialog* dialog = self.Get()) dialog->ShowResult(index, goods);
    });
}

void SanYuanGuiDongDialog::ShowResult(int /*index*/, const std::optional<GoodsInfo>& goods) {
    Say(goods ? "眼力不错嘛，它是你的了。？" : "差一点选中");
    const bool second = mIsOpenBoxs.size() >= 2;
    for (int i = 0; i < static_cast<int>(mWanItems.size()); ++i) {
        WanItem* bowl = Bowl(i);
        const bool opened = std::find(mIsOpenBoxs.begin(), mIsOpenBoxs.end(), i) != mIsOpenBoxs.end();
        // The bowls not yet opened get the ad mark, as opening another one costs an ad.
        if (bowl) bowl->ShowAdObj(!opened);
    }
    engine::Handle<SanYuanGuiDongDialog> self(this);
    // After the second opening the remaining bowls are uncovered too, so the player sees what they
    // held before the round is reset.
    if (second)
        StartSchedulerOnce(
            [self] {
                SanYuanGuiDongDialog* dialog = self.Get();
                if (!dialog) return;
                for (int i = 0; i < static_cast<int>(dialog->mWanItems.size()); ++i) {
                    WanItem* bowl = dialog->Bowl(i);
                    const auto& open = dialog->mIsOpenBoxs;
                    if (!bowl || std::find(open.begin(), open.end(), i) != open.end()) continue;
                    bowl->SetSkeletonState("kai");
                    bowl->IsShowReward(true);
                    bowl->ShowAdObj(false);
                }
            },
            kRevealTime);
    // The goods are captured by value because this runs later. With a reward, AfterOpening is
    // handed to the reward dialog as its callback; an empty bowl goes straight to it.
    StartSchedulerOnce(
        [self, goods] {
            SanYuanGuiDongDialog* dialog = self.Get();
            if (!dialog) return;
            const auto after = [self] {
                if (SanYuanGuiDongDialog* d = self.Get()) d->AfterOpening();
            };
            if (goods) {
                const GoodsList granted = ApiHelper::UpdateGoods(*goods);
                GameFunction::OpenRewardDialog(&granted, after);
            } else {
                after();
            }
            dialog->mIsPlayOpenAnim = false;
        },
        kGrantTime);
}

void SanYuanGuiDongDialog::AfterOpening() {
    if (mIsOpenBoxs.size() >= 2) return ResetPos();
    Say("观看广告，再开一次~");
    // Allows one more choice. mIsPlayChange is left set on purpose of the flow: the offer stays on
    // screen until a bowl is chosen or the round is passed.
    mIsOpenChoose = false;
    SetShown(mPassObj, true);
}

// Reached after the second opening or when the player passes on it, and returns the dialog to its
// start view.
void SanYuanGuiDongDialog::ResetPos() {
    SetShown(mPassObj, false);
    mIsOpenBoxs.clear();
    // The slot map and the positions have to be reset together; otherwise the next round would
    // move the wrong bowls.
    mTempIndexList = {0, 1, 2};
    for (size_t i = 0; i < mWanTrans.size() && i < mInitPos.size(); ++i)
        if (engine::GameObject* bowl = mWanTrans[i].Get()) bowl->GetTransform().localPosition = mInitPos[i];
    for (const auto& bowl : mWanItems)
        if (bowl) bowl->ResetEmptyData();
    mIsStart = false;
    // A count above zero makes OpenCallBack refuse the bowls between rounds; Begin replaces it
    // with the round's own number.
    mChangeCount = kFullScript;
    mIsPlayChange = false;
    mIsOpenChoose = false;
    SetShown(mNoStartObj, true);
    SetShown(mCanOpenObj, false);
    SetShown(mZunBeiStartObj, false);
    SetStartTxt();
}

void SanYuanGuiDongDialog::Close() {
    if (mIsPlayOpenAnim) return GameUi::AddTipDialog("正在开碗中");
    // mIsStart is set from the start of the shuffle until ResetPos, and leaving in that span needs
    // a confirmation. Before it, with the rewards still open, the dialog closes at once.
    if (!mIsStart) return ScreenLook::Close(this);
    engine::Handle<SanYuanGuiDongDialog> self(this);
    if (DialogManager* dialogs = DialogManager::Instance())
        dialogs->AddPopDialog("是否确定退出？", [self] {
            if (SanYuanGuiDongDialog* dialog = self.Get()) ScreenLook::Close(dialog);
        });
}

void SanYuanGuiDongDialog::StartGuideEvent(const std::string& parameter) {
    // Only marks the next request as a guide round; the round itself still starts from the button.
    if (parameter == "guide1860") mIsGuide = true;
}

void SanYuanGuiDongDialog::GMButtonClick(const std::string& /*name*/) {
    if (!GameSettings::Instance().GM_TOOL_ENBALE) return;
    GameUi::AddTipDialog("GM 重置次数");
    // Resets the count of games played and leaves the ad count as it is.
    UserModel::Instance().mSanXianGuiDongTimes = 0;
}
