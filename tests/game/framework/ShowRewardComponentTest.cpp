/*
 * Checks reward icons that fly to a counter, reward amounts that rise and vanish, the order of
 * sprite answers, and a label that rolls to its number. The main fixture writes a prefab and an
 * asset index to disk, supplies a small prop table, and lays out icons as templates and counters
 * as end points under one root. Tests then start an effect, advance simulated time, and look at
 * the copies, their positions, the recorded sounds and the component's own lists. All references
 * are assigned before the fixture's first Step.
 */
#include "framework/widgets/ShowRewardComponent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "WidgetTestBase.h"
#include "engine/anim/Tweens.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/core/Random.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/AudioManager.h"
#include "framework/Constant.h"
#include "framework/widgets/NumberComponent.h"
#include "framework/widgets/SpriteRequests.h"
#include "tables/StaticDataInterface.h"
#include "tables/TablesRegistration.h"

using namespace engine;

namespace {

constexpr const char* kNumberKey = "UI/Reward/RewardNumber.prefab";
// The tests find the label as "PropsIcon/Count", so the nesting matters. The root's height of 60
// is also the distance expected between two amounts shown at one place.
constexpr const char* kNumberPrefab = R"({
  "rect": {"size": [200, 60]},
  "children": [{"name": "PropsIcon", "rect": {"size": [60, 60]},
                "components": [{"class": "Image"}],
                "children": [{"name": "Count", "rect": {"size": [120, 60]}, "components": [{"class": "Text"}]}]}]
})";

class ShowRewardComponentTest : public WidgetTestBase {
  protected:
    void SetUp() override {
        WidgetTestBase::SetUp();
        Audio::Install(nullptr);
        World::Instance().GetActiveScene().CreateObject("AudioManager")->AddComponent<AudioManager>();
        World::Instance().GetActiveScene().CreateObject("Camera")->AddComponent<Camera>();
        WriteAsset(kNumberKey, kNumberPrefab);
        // Data rows follow a note, the column names and a types line. Only Gold and MantisSoul
        // exist, and other paths give empty text.
        StaticDataInterface::SetTextSource([](const std::string& path) -> std::string {
            if (path != "CSV/Prop") return {};
            return "note\nId,Name,Type,Quality,Parameter,Parameter2,Parameter3,DiamondPrice,Icon,UpLevelIcon,"
                   "Des,"
                   "Remark\ntypes\nGold,金币,1,1,0,0,0,0,icon_gold,,,\nMantisSoul,螳螂魂,1,1,0,0,0,0,icon_"
                   "soul,,,\n";
        });
        // The table is read from the source set above, so this has to come after it.
        ASSERT_TRUE(StaticDataInterface::Props.Init());
        TablesRegistration::Register();

        GameObject* root = Fill(mCanvas, "UIRoot");
        mReward = root->AddComponent<ShowRewardComponent>();
        mGold = Place(root, "GoldIcon", {-300, 500}, {60, 60});
        mGold->AddComponent<Image>()->sprite = "Common/Gold.png";
        mDiamond = Place(root, "DiamondIcon", {0, 0}, {60, 60});
        mDiamond->AddComponent<Image>();
        mGoldEnd = Place(root, "GoldCounter", {300, 800}, {10, 10});
        mDiamondEnd = Place(root, "DiamondCounter", {100, 0}, {10, 10});
        mReward->mGoldImage = mGold->GetComponent<Image>();
        mReward->mDiamondImage = mDiamond->GetComponent<Image>();
        // Experience shares the diamond's icon and counter, so its copies would be counted under
        // the name "DiamondIcon".
        mReward->mExpImage = mDiamond->GetComponent<Image>();
        mReward->mGoldDefaultEndPosition = mGoldEnd;
        mReward->mDiamondDefaultEndPosition = mDiamondEnd;
        mReward->mExpDefaultEndPosition = mDiamondEnd;
        mReward->mRewardNumberPrefab = kNumberKey;
        Step();
    }
    void TearDown() override {
        // The format is static and outlives the component; without this reset the next test would
        // inherit it.
        ShowRewardComponent::SetNumberFormat(nullptr);
        WidgetTestBase::TearDown();
    }
    // Each call replaces the index with one that lists just this asset, so a second call would
    // drop the first asset from it. The sound is added after Open because the index does not name
    // it, and no file is written for it.
    void WriteAsset(const std::string& key, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(mDataDir + "/" + key).parent_path());
        std::ofstream(mDataDir + "/" + key) << text;
        nlohmann::json index{{"assets", {{{"key", key}, {"file", key}}}}};
        std::ofstream(mDataDir + "/AssetIndex.json") << index.dump();
        AssetCatalogue::Instance().Open(mDataDir);
        AssetCatalogue::Instance().Add({"Sound/GetGold.mp3", "Sound/GetGold.wav", {}});
    }
    // Copies carry the name of their template and sit beside it, so the two originals are excluded
    // by pointer.
    int CopiesNamed(const std::string& name) {
        int n = 0;
        for (GameObject* child : mGold->GetParent()->GetChildren())
            if (child->GetName() == name && child != mGold && child != mDiamond) ++n;
        return n;
    }
    int Sounds() {
        // The cast is unchecked, so the active Audio has to be a RecordingAudio, as SetUp
        // arranges.
        return static_cast<int>(static_cast<RecordingAudio&>(Audio::Instance()).SoundsPlayed().size());
    }

    ShowRewardComponent* mReward = nullptr;
    GameObject *mGold = nullptr, *mDiamond = nullptr, *mGoldEnd = nullptr, *mDiamondEnd = nullptr;
};

TEST_F(ShowRewardComponentTest, IconCountFollowsTheAmount) {
    // The pairs sit on both sides of each border: up to 99 four icons, from 100 seven, from 500
    // ten and from 2000 fifteen.
    const std::pair<int64_t, int> cases[] = {{99, 4}, {100, 7}, {499, 7}, {500, 10}, {1999, 10}, {2000, 15}};
    for (auto [count, icons] : cases) EXPECT_EQ(ShowRewardComponent::FlyIconCount(count), icons) << count;
}

TEST_F(ShowRewardComponentTest, GoldIconsFlyToTheGoldCounterAndAreGone) {
    mReward->ShowRewardEffect(Constant::Gold_ID, 150, ShowRewardEffectType::Fly, {});
    EXPECT_EQ(CopiesNamed("GoldIcon"), 7);
    // One sound for the whole burst of seven icons, not one for each.
    EXPECT_EQ(static_cast<RecordingAudio&>(Audio::Instance()).SoundsPlayed(),
              std::vector<std::string>{"Sound/GetGold.mp3"});
    EXPECT_EQ(mReward->mEventList.size(), 14u);  // a scatter and a flight each
    // The last coin lands after 0.4 + 0.6 + 0.02 * 6 + 0.3 s.
    Advance(1.38f);
    // The last coin lands at 1.42 s, so at 1.38 s at least one copy is still under way, already
    // within 25 units of the counter.
    ASSERT_GT(CopiesNamed("GoldIcon"), 0);
    for (GameObject* child : mReward->GetGameObject()->GetChildren())
        if (child->GetName() == "GoldIcon" && child != mGold) {
            EXPECT_NEAR(Local(child).x, 300, 25);
            EXPECT_NEAR(Local(child).y, 800, 25);
        }
    // This brings the total to 1.48 s, past the last landing, so both the copies and their pending
    // events must be gone.
    Advance(0.1f);
    EXPECT_EQ(CopiesNamed("GoldIcon"), 0);
    EXPECT_TRUE(mReward->mEventList.empty());
}

TEST_F(ShowRewardComponentTest, DiamondIconsFlyStraightToTheCounterAndGoTheFrameAfterArriving) {
    Random::Instance().Script({0, 0, 0, 0, 0, 0, 0, 0});  // no scatter around the start
    mReward->ShowDiamondGet(10);
    std::vector<GameObject*> copies;
    // Rebuilds the list from the living children, so pointers to icons destroyed meanwhile are not
    // used.
    auto collect = [&] {
        copies.clear();
        for (GameObject* child : mDiamond->GetParent()->GetChildren())
            if (child->GetName() == "DiamondIcon" && child != mDiamond) copies.push_back(child);
    };
    // An amount of 10 gives four icons. They appear at 0, 0.03, 0.06 and 0.09 s, so all are there
    // after 0.1 s.
    Advance(0.1f);
    collect();
    ASSERT_EQ(copies.size(), 4u);  // 0.03 s apart
    GameObject* first = copies[0];
    EXPECT_EQ(Local(first), (Vector2{0, 0}));
    // The total is now 0.48 s, just short of the end of the first icon's rest.
    Advance(0.38f);
    EXPECT_EQ(Local(first), (Vector2{0, 0}));  // resting for half a second
    // 100 units at 2000 a second: a few steps of 33.3 along x, then the jump onto the target.
    int frames = 0;
    // The frame limit ends the loop if the icon never arrives; about four frames are expected.
    while (Local(first).x < 100 && frames < 60) {
        const float before = Local(first).x;
        Step();
        ++frames;
        EXPECT_LE(Local(first).x - before, 2000.0f / 60 + 0.01f);
        EXPECT_FLOAT_EQ(Local(first).y, 0);
    }
    ASSERT_EQ(Local(first), (Vector2{100, 0}));
    // A handle can still be tested after its object is destroyed, which the raw pointer cannot.
    const Handle<GameObject> arrived(first);
    Step();
    EXPECT_FALSE(arrived);
    // The other three icons started up to 0.09 s later, so 0.2 s is enough for them to arrive and
    // go.
    Advance(0.2f);
    collect();
    EXPECT_TRUE(copies.empty());
}

TEST_F(ShowRewardComponentTest, OnlyGoldDiamondAndExperienceFlyAndUnknownPropsShowNothing) {
    // Three ways to get nothing: a listed prop that has no flight, an id the table lacks, and gold
    // itself with the None effect.
    mReward->ShowRewardEffect("MantisSoul", 10, ShowRewardEffectType::Fly, {});
    mReward->ShowRewardEffect("NoSuchProp", 10, ShowRewardEffectType::Slip, {});
    mReward->ShowRewardEffect(Constant::Gold_ID, 10, ShowRewardEffectType::None, {});
    Step();
    EXPECT_EQ(mReward->GetGameObject()->GetChildCount(), 4u);  // the icons and the counters
    EXPECT_EQ(Sounds(), 0);
}

TEST_F(ShowRewardComponentTest, RisingAmountShowsTheIconAndTheFormattedCountThenGoes) {
    // The "F" prefix can only come from this function, so finding it in the label proves that the
    // format was used.
    ShowRewardComponent::SetNumberFormat(
        [](int64_t n) { return std::string("F").append(std::to_string(n)); });
    mReward->ShowRewardEffect("MantisSoul", 12345, ShowRewardEffectType::Slip, {0, 0, 0});
    ASSERT_EQ(mReward->mRewardNumberPrefabObjects.size(), 1u);
    GameObject* number = mReward->mRewardNumberPrefabObjects[0].Get();
    const Handle<GameObject> handle(number);
    EXPECT_EQ(number->Find("PropsIcon/Count")->GetComponent<Text>()->text, "F12345");
    EXPECT_EQ(number->Find("PropsIcon")->GetComponent<Image>()->sprite, "");  // not in the catalogue
    EXPECT_EQ(Sounds(), 1);
    const float y0 = Local(number).y;
    // Six steps of 0.05 s are 0.3 s, which at 400 units a second makes a rise of 120.
    Step(6, 0.05f);
    EXPECT_NEAR(Local(number).y - y0, 400 * 0.3f, 0.01f);
    // By 0.55 s in all, the amount must have left the list and been destroyed.
    Advance(0.25f, 0.05f);
    EXPECT_TRUE(mReward->mRewardNumberPrefabObjects.empty());
    EXPECT_FALSE(handle);
}

TEST_F(ShowRewardComponentTest, TwoAmountsAtOnePlaceEndOneTemplateHeightApartOlderAbove) {
    mReward->ShowRewardEffect("Gold", 5, ShowRewardEffectType::Slip, {1, 1, 0});
    mReward->ShowRewardEffect("Gold", 6, ShowRewardEffectType::Slip, {1, 1, 0});
    ASSERT_EQ(mReward->mRewardNumberPrefabObjects.size(), 2u);
    // The list is in order of age: index 0 is the earlier amount, which ends up above the later
    // one.
    const float older = Local(mReward->mRewardNumberPrefabObjects[0].Get()).y;
    const float newer = Local(mReward->mRewardNumberPrefabObjects[1].Get()).y;
    EXPECT_FLOAT_EQ(older - newer, 60);
}

TEST_F(ShowRewardComponentTest, DestroyingTheComponentStopsEveryFlightWithoutCompletingIt) {
    mReward->ShowGoldGet(3000);
    // An amount of 3000 gives fifteen icons with two events each, a scatter and a flight.
    ASSERT_EQ(mReward->mEventList.size(), 30u);
    World::Instance().Destroy(mReward);
    Step();
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
    // A flight that runs to its end removes its icon, so fifteen remaining icons show that none
    // was completed.
    EXPECT_EQ(CopiesNamed("GoldIcon"), 15);  // left where they were
}

class SpriteRequestsTest : public WidgetTestBase {};

TEST_F(SpriteRequestsTest, TheNewestRequestForAnImageWinsAndAGoneImageGetsNothing) {
    std::vector<std::pair<std::string, SpriteRequests::Answer>> pending;
    // Keeps each answer instead of giving it, so the test can deliver them late and out of order.
    SpriteRequests::SetLoader([&](const std::string& path, SpriteRequests::Answer answer) {
        pending.emplace_back(path, std::move(answer));
    });
    auto* image = Place(mCanvas, "Icon", {0, 0})->AddComponent<Image>();
    int called = 0;
    SpriteRequests::UpdateSprite("A/B/first.png", image, false, [&](auto) { ++called; });
    SpriteRequests::UpdateSprite("A/B/second.png", image, false, [&](auto) { ++called; });
    // The second request is answered first; the late answer to the first must then change neither
    // the sprite nor the count.
    pending[1].second("A/B/second.png");
    pending[0].second("A/B/first.png");
    EXPECT_EQ(image->sprite, "A/B/second.png");
    EXPECT_EQ(called, 1);

    SpriteRequests::UpdateSprite("A/B/third.png", image, false, [&](auto) { ++called; });
    World::Instance().Destroy(image->GetGameObject());
    // The image is already destroyed, so this answer must be dropped without running the callback.
    pending[2].second("A/B/third.png");
    EXPECT_EQ(called, 1);

    auto* other = Place(mCanvas, "Other", {0, 0})->AddComponent<Image>();
    other->sprite = "old.png";
    SpriteRequests::UpdateSprite("A/B/missing.png", other);
    // An absent sprite for a living image clears the old one instead of leaving it in place.
    pending[3].second(std::nullopt);
    EXPECT_EQ(other->sprite, "");
}

class NumberComponentTest : public WidgetTestBase {};

TEST_F(NumberComponentTest, RollsToTheTargetWithASmoothingTimeOfHalfASecondFor500) {
    GameObject* label = Place(mCanvas, "Gold", {0, 0});
    label->AddComponent<Text>();
    auto* number = label->AddComponent<NumberComponent>();
    // mNumber is called like a function: it takes the target and also sets mTime, 0.5 for 500.
    number->mNumber(500);
    EXPECT_FLOAT_EQ(number->mTime, 0.5f);
    Step();
    // One frame must move the label off zero without reaching the target, so the value rolls and
    // does not jump.
    const int first = std::stoi(label->GetComponent<Text>()->text);
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 500);
    // Three seconds are six smoothing times, long enough to settle on exactly 500.
    Advance(3);
    EXPECT_EQ(label->GetComponent<Text>()->text, "500");
    EXPECT_FLOAT_EQ(number->mCurNumber, 500);
    // Forcing a number writes the label within the call; no Step follows.
    number->ForceSetNumber(7);
    EXPECT_EQ(label->GetComponent<Text>()->text, "7");
}

}  // namespace
