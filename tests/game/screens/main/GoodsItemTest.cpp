/*
 * Fills one reward cell with props, body parts, mantises and heroes, and checks the group, sprites
 * and count it shows and the dialog a click asks for. The fixture swaps GameUi's createDialog for
 * a recorder, so a click ends as a path with its parameters in mOpened and no dialog is built.
 * Tests reuse one cell for several Init calls, which also checks that each call clears what the
 * one before it left. Sprite checks compare overrideSprite paths, usually after a Step.
 */
#include "screens/main/GoodsItem.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "../mantis/MantisScreenTest.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "screens/main/MainScreensRegistration.h"
#include "tables/StaticDataInterface.h"

namespace {

constexpr const char* kGoodsItem = "UI/Main/GoodsItem.prefab";
constexpr const char* kSprites = "SpriteAtlas/common_imageres/";

// One request recorded from createDialog. The parameters are kept so that a test can read them
// after the click.
struct OpenedDialog {
    std::string path;
    GameUi::ParametersPtr parameters;
};

// One reward cell on the canvas; the dialogs a click asks for are recorded, not opened.
class GoodsItemTest : public MantisScreenTest {
  protected:
    // The recorder ignores the completion callback, so code waiting for a dialog to complete is
    // not called back here. The extra prop rows are in place before the cell is created.
    void SetUp() override {
        MantisScreenTest::SetUp();
        MainScreensRegistration::Register();
        GameUi::Current().createDialog = [this](const std::string& path, GameUi::ParametersPtr parameters,
                                                GameUi::CompleteCallback) {
            mOpened.push_back({path, parameters});
        };
        AddProp("TimeGold_60", static_cast<int>(PropType::TimeGold), 60);
        AddProp("TimeDiamond_60", static_cast<int>(PropType::TimeDiamond), 60);
        const engine::Template::Result r = engine::Template::Instantiate(kGoodsItem, mCanvas);
        // Each template error becomes its own test failure, so a broken prefab is reported in full
        // before the root is checked.
        for (const std::string& error : r.errors) ADD_FAILURE() << error;
        ASSERT_TRUE(r.root);
        mCell = r.root->GetComponent<GoodsItem>();
        ASSERT_TRUE(mCell);
    }
    // Adds a prop row based on the TimeGold_30 row, which must exist since it is dereferenced. It
    // is copied before the insert, so a change to the table cannot disturb the source. Fields not
    // set here keep real values, and insert_or_assign lets a repeated set-up replace the row.
    static void AddProp(const std::string& id, int type, int parameter) {
        Static_Prop_t row = *StaticDataInterface::Props.GetProps("TimeGold_30");
        row.Id = id;
        row.Type = type;
        row.Parameter = parameter;
        StaticDataInterface::Props.mDatas.insert_or_assign(id, row);
    }
    // Adds up the entries with this id, so Gold 50 and Gold 70 give 120. A missing list counts as
    // empty and gives 0, which the caller's ASSERT_GT then catches.
    static int64_t Worth(const std::optional<GoodsList>& goods, const std::string& id) {
        int64_t sum = 0;
        for (const GoodsInfo& g : goods.value_or(GoodsList{}))
            if (g.ID == id) sum += g.count;
        return sum;
    }
    // Activity is read through the hierarchy, so an object under a hidden group counts as not
    // shown, and so does a null one.
    static bool Shown(const engine::GameObject* object) { return object && object->IsActiveInHierarchy(); }
    // Takes handles to components. Handles to game objects are passed through Get(), which selects
    // the overload above.
    template <typename T>
    static bool Shown(const engine::Handle<T>& c) {
        return c.Get() && c->GetGameObject()->IsActiveInHierarchy();
    }
    static std::string Sprite(const engine::Handle<engine::Image>& image) { return image->overrideSprite; }
    // Clears the old records first, so mOpened holds just what this click asked for. It calls the
    // handler directly and so works even when the click area is hidden.
    void Click() {
        mOpened.clear();
        mCell->ButtonClick("");
    }

    GoodsItem* mCell = nullptr;
    std::vector<OpenedDialog> mOpened;
};

TEST_F(GoodsItemTest, TimeWorthPropsShowTheCountTimesTheChapterRewardOfTheirMinutes) {
    struct Case {
        const char* prop;
        // Points to the reward function that gives the expected worth; both functions share this
        // signature.
        std::optional<GoodsList> (*offer)(int, bool);
        const char* currency;
    };
    for (const Case& c : {Case{"TimeGold_60", &GameFunction::GetGoldNotEnoughReward, "Gold"},
                          Case{"TimeDiamond_60", &GameFunction::GetDiamondNotEnoughReward, "Diamond"}}) {
        SCOPED_TRACE(c.prop);
        const int64_t worth = Worth(c.offer(60, false), c.currency);
        ASSERT_GT(worth, 0);
        mCell->InitProp(c.prop, 3, true);
        // The count multiplies the worth before formatting: a worth of 500 with count 3 must read
        // as the formatted 1500.
        EXPECT_EQ(mCell->mPropCountTxt->text, GameFunction::GetScienceNumber(3 * worth));
        EXPECT_TRUE(Shown(mCell->mPropRootObj.Get()));
        EXPECT_FALSE(Shown(mCell->mMantisRootObj.Get()));
    }
    // A plain currency is the contrast: its count is shown as it is, with no reward worth applied.
    mCell->InitProp("Gold", 1500, true);
    EXPECT_EQ(mCell->mPropCountTxt->text, GameFunction::GetScienceNumber(1500));
}

TEST_F(GoodsItemTest, AHeroShardShowsTheHeroPictureAndTheShardSignNeverThePlainIcon) {
    mCell->InitProp("HeroSui_H1001", 2, true);
    Step();
    EXPECT_FALSE(Shown(mCell->mPropIconImg));
    EXPECT_TRUE(Shown(mCell->mPropSignObj.Get()));
    ASSERT_TRUE(Shown(mCell->mMantisHeroPropImg));
    // The whole shard id goes into the picture path, not just the hero id inside it.
    EXPECT_EQ(Sprite(mCell->mMantisHeroPropImg),
              std::string(kSprites) + "MantisHero/shenpin_pic_Icon_HeroSui_H1001.svg");
    EXPECT_EQ(Sprite(mCell->mBgIconImg), std::string(kSprites) + "GoodQuality/img_tongyong_daojudi103.svg");
}

TEST_F(GoodsItemTest, FramesRunByGoodsQualityHeroesTheOtherWayAndTheEmptyCellIsTheLast) {
    HeroMantisBaseInfo hero;
    hero.ID = "H1001";  // quality 1
    mCell->InitHeroMantis(hero, true);
    Step();
    // Hero quality 1 takes frame 103, while the quality label below keeps the number 1.
    EXPECT_EQ(Sprite(mCell->mBgIconImg), std::string(kSprites) + "GoodQuality/img_tongyong_daojudi103.svg");
    EXPECT_EQ(Sprite(mCell->mHeroMantisQualityLabelIcon),
              std::string(kSprites) + "MantisHeroQuality/img_hero_quality_1.svg");
    EXPECT_TRUE(Shown(mCell->mHeroMantisRootObj.Get()));
    // The cell still shows the hero and accepts clicks, so the empty state has to hide both
    // besides changing the frame.
    mCell->SetDefaultNullData();
    Step();
    EXPECT_EQ(Sprite(mCell->mBgIconImg), std::string(kSprites) + "GoodQuality/img_tongyong_daojudi107.svg");
    EXPECT_FALSE(Shown(mCell->mHeroMantisRootObj.Get()));
    EXPECT_FALSE(Shown(mCell->mClickBtnObj.Get()));
}

TEST_F(GoodsItemTest, PartIconsTakeTheirPrefixByPosition) {
    // Positions 1 to 3 have a prefix. 0 and 4, just outside that range, give an empty string and
    // no error.
    EXPECT_EQ(GoodsItem::PositionPrefix(1), "icon_head_");
    EXPECT_EQ(GoodsItem::PositionPrefix(2), "n_hand_");
    EXPECT_EQ(GoodsItem::PositionPrefix(3), "n_wing_");
    EXPECT_EQ(GoodsItem::PositionPrefix(0), "");
    EXPECT_EQ(GoodsItem::PositionPrefix(4), "");
    // Takes whichever row comes first, so the table must not be empty. The expected prefix comes
    // from the row's own Position, so the check holds for parts other than a head too.
    const Static_MantisBodyParts_t& head = StaticDataInterface::MantisBodyParts.GetAllData().begin()->second;
    mCell->InitMantisPart(head.Id, true);
    Step();
    EXPECT_EQ(mCell->mMantisPartNameTxt->text, head.Name);
    // A row with Position 1 and Mod "x" would give "MantisParts/icon_head_x.svg" under the sprite
    // root.
    EXPECT_EQ(Sprite(mCell->mMantisPartIconImg), std::string(kSprites) + "MantisParts/" +
                                                     GoodsItem::PositionPrefix(head.Position) + head.Mod +
                                                     ".svg");
    EXPECT_TRUE(Shown(mCell->mMantisPartRootObj.Get()));
}

TEST_F(GoodsItemTest, AClickOpensTheMinimalRecordOfWhatTheCellShows) {
    GoodsInfo mantis;
    mantis.type = GoodsType::Mantis;
    mantis.ID = StaticDataInterface::MantisType.GetAllData().begin()->first;
    mantis.count = 1;
    mantis.mantisInfo = GameFunction::GetRewardMantisInfo(mantis.ID, 1);
    ASSERT_TRUE(mantis.mantisInfo);
    // A marker value: if the dialog received the granted mantis, this uid would show up in the
    // recorded parameters.
    mantis.mantisInfo->uid = 4242;
    mCell->Init(mantis, true);
    Click();
    ASSERT_EQ(mOpened.size(), 1u);
    EXPECT_EQ(mOpened[0].path, Constant::MantisMsgDialog);
    // at() throws on a missing key and any_cast on another type, so this line also fixes the key
    // and the exact type the cell must pass.
    const auto shown = std::any_cast<MantisBaseInfo>(mOpened[0].parameters->at("MantisBaseInfo"));
    EXPECT_EQ(shown.ID, mantis.ID);
    EXPECT_NE(shown.uid, 4242);  // the species card, not the granted mantis

    // Reuses the mantis cell, so the click below must follow the new prop and not the old mantis.
    mCell->InitPropHideCount("Gold", true);
    EXPECT_FALSE(Shown(mCell->mPropCountTxt));
    Click();
    ASSERT_EQ(mOpened.size(), 1u);
    EXPECT_EQ(mOpened[0].path, Constant::PropMsgDialog);
    EXPECT_EQ(std::any_cast<std::string>(mOpened[0].parameters->at("propID")), "Gold");
}

TEST_F(GoodsItemTest, NoClickOpensAnythingOnACellThatIsNotClickableOrStoppedOnAMissingRow) {
    mCell->InitProp("Gold", 5, false);
    EXPECT_FALSE(Shown(mCell->mClickBtnObj.Get()));
    // The click area is hidden, but Click still reaches the handler, so the handler itself must
    // refuse.
    Click();
    EXPECT_TRUE(mOpened.empty());

    // Loads a valid clickable prop first. If a missing row left the old goods in place, the first
    // click in the loop would open the Gold dialog.
    mCell->InitProp("Gold", 5, true);
    EXPECT_TRUE(Shown(mCell->mClickBtnObj.Get()));
    for (const GoodsType type :
         {GoodsType::Props, GoodsType::MantisPart, GoodsType::Mantis, GoodsType::HeroMantis}) {
        GoodsInfo missing;
        missing.type = type;
        missing.ID = "NoSuchGoods";
        missing.heroMantisInfo = HeroMantisBaseInfo{};
        // Both ids are unknown, so whichever one a type looks up finds no row.
        missing.heroMantisInfo->ID = "NoSuchGoods";
        mCell->Init(missing, true);
        Click();
        EXPECT_TRUE(mOpened.empty()) << static_cast<int>(type);
        EXPECT_FALSE(mCell->mCurGoodInfo);
    }
    // Covers the entry point that takes an id instead of a GoodsInfo.
    mCell->InitPropHideCount("NoSuchGoods", true);
    Click();
    EXPECT_TRUE(mOpened.empty());
}

TEST_F(GoodsItemTest, MarksStayHiddenUntilTheirOwnerAsks) {
    // The fields not named here keep their defaults. Init leaves both marks hidden, so an owner
    // has to ask for them after Init.
    mCell->Init(GoodsInfo{.type = GoodsType::Props, .ID = "Gold", .count = 10}, true);
    EXPECT_FALSE(Shown(mCell->mIsNewFlag.Get()));
    EXPECT_FALSE(Shown(mCell->mIsBianYiFlag.Get()));
    mCell->ItemIsNew(true);
    mCell->ItemIsBianYi(true);
    EXPECT_TRUE(Shown(mCell->mIsNewFlag.Get()));
    EXPECT_TRUE(Shown(mCell->mIsBianYiFlag.Get()));
}

}  // namespace
