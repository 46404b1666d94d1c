/*
 * Checks the formation grid: which cells a grid key opens, how a cell is found by its coordinates
 * or by a world position, how typed cell texts become one message, and which floor picture each
 * camp gets. The tests share one player grid of 6 by 4 cells built by the fixture. Opening and
 * closing changes a flag and the object of a cell but never the cell list, so searches by
 * coordinates still see closed cells while searches by world position do not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FormationGridFixture.h"
#include "battle/scenes/BattlePositionComponent.h"
#include "battle/scenes/BattlePositionGroupComponent.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/ui/SpriteRenderer.h"
#include "framework/ResourceManager.h"
#include "support/EngineTest.h"

namespace {

class PositionGroupTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        mGrid = MakeFormationGrid("PlayerGrid", true);
    }

    // Collects the open cells in the order of the grid's list, which lets a test check that order
    // too.
    std::vector<std::pair<int, int>> OpenCells() const {
        std::vector<std::pair<int, int>> open;
        for (const auto& cell : mGrid->mBattlePositionComponentList)
            if (cell->mIsActive) open.emplace_back(cell->mPosX, cell->mPosY);
        return open;
    }

    BattlePositionComponent* Cell(int x, int y) const { return mGrid->GetComByBasePos(x, y, 0); }

    BattlePositionGroupComponent* mGrid = nullptr;
};

struct GridKeyCase {
    const char* key;
    int minX, maxX, minY, maxY;  // maxX below minX: nothing opens
};

TEST_F(PositionGroupTest, GridKeysOpenTheirCellsAndCloseTheRest) {
    const GridKeyCase cases[] = {{"2;2", 2, 3, 0, 1}, {"4;2", 1, 4, 0, 1}, {"4;3", 1, 4, 0, 2},
                                 {"4;4", 1, 4, 0, 3}, {"6;4", 0, 5, 0, 3}, {"3;3", 0, -1, 0, -1},
                                 {"", 0, -1, 0, -1}};
    for (const GridKeyCase& c : cases) {
        // Opening all 24 cells first means each key has to close cells as well as open them. The
        // unsupported key "3;3" and the empty key must leave none open instead of keeping the
        // previous state.
        mGrid->InitByBattleGrids("6;4");
        mGrid->InitByBattleGrids(c.key);
        std::vector<std::pair<int, int>> expected;
        // The list runs row by row with x changing fastest: "2;2" gives (2,0), (3,0), (2,1),
        // (3,1). With a maximum below the minimum the loops do not run and the expected list stays
        // empty.
        for (int y = c.minY; y <= c.maxY; ++y)
            for (int x = c.minX; x <= c.maxX; ++x) expected.emplace_back(x, y);
        EXPECT_EQ(OpenCells(), expected) << c.key;
        // Flag and object must agree, or a closed cell could stay visible, or an open one be
        // hidden.
        for (const auto& cell : mGrid->mBattlePositionComponentList)
            EXPECT_EQ(cell->GetGameObject()->IsActiveSelf(), cell->mIsActive) << c.key;
    }
}

TEST_F(PositionGroupTest, BasePosFindsClosedCellsAndTheLastOfEqualOnes) {
    mGrid->InitByBattleGrids("2;2");
    ASSERT_NE(Cell(0, 3), nullptr);
    EXPECT_FALSE(Cell(0, 3)->mIsActive);
    EXPECT_EQ(Cell(6, 0), nullptr);

    // Gives the last cell the coordinates of the first. Getting the last one back shows that later
    // matches replace earlier ones in the search.
    BattlePositionComponent* last = mGrid->mBattlePositionComponentList.back().Get();
    last->mPosX = 0;
    last->mPosY = 0;
    EXPECT_EQ(Cell(0, 0), last);
}

// Distance is measured in x and y alone: (-3.5, -3.5, 7) is about 0.71 from cell (1, 0) in spite
// of its z. The limit is strict, so a point exactly 1 away finds nothing.
TEST_F(PositionGroupTest, WorldPosTakesOpenCellsNearerThanOneTheLastInList) {
    mGrid->InitByBattleGrids("4;3");
    // Cell (1, 0) stands at (-3, -3); (0, 0) is closed under "4;3".
    EXPECT_EQ(mGrid->GetComByWorldPos({-3.5f, -3.5f, 7}), Cell(1, 0));
    EXPECT_EQ(mGrid->GetComByWorldPos({-3, -2, 0}), nullptr);  // exactly 1 away
    EXPECT_EQ(mGrid->GetComByWorldPos({-5, -3, 0}), nullptr);  // closed cell
    EXPECT_EQ(mGrid->GetComByWorldPos({-2, -3, 0}), nullptr);  // between cells
    EXPECT_EQ(mGrid->GetComByWorldPos({-3, 3, 0}), nullptr);   // the enemy side

    // Two open cells 1.5 apart: a point within 1 of both takes the later one.
    Cell(2, 0)->GetGameObject()->GetTransform().localPosition = {-1.5f, -3, 0};
    // The point is 0.75 from both cells, at x = -3 and x = -1.5, so distance cannot decide and the
    // place in the list does.
    EXPECT_EQ(mGrid->GetComByWorldPos({-2.25f, -3, 0}), Cell(2, 0));
    // The same search, answered as the cell's coordinates and its own world position rather than
    // the position asked about. The result is empty when no cell is found.
    const auto cell = mGrid->GetFormationCell({-2.25f, -3, 0});
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->px, 2);
    EXPECT_EQ(cell->py, 0);
    EXPECT_FLOAT_EQ(cell->worldPos.x, -1.5f);
    EXPECT_FLOAT_EQ(cell->worldPos.z, 0);
}

TEST_F(PositionGroupTest, FormationMsgListsTypedCellsInListOrder) {
    mGrid->ResetAllEditText();
    EXPECT_EQ(mGrid->GetFormationMsg(), "");
    for (const auto& cell : mGrid->mBattlePositionComponentList) EXPECT_EQ(cell->GetEditText(), "0");

    // An entry is x, y and text joined by "&", and entries are joined by "|". Cells reading "0",
    // the reset value, and cells with an empty text are left out.
    Cell(1, 0)->mInputField->SetText("5");
    Cell(2, 0)->mInputField->SetText("7");
    Cell(3, 0)->mInputField->SetText("");
    EXPECT_EQ(mGrid->GetFormationMsg(), "1&0&5|2&0&7");

    mGrid->ResetAllEditText();
    EXPECT_EQ(mGrid->GetFormationMsg(), "");
}

TEST_F(PositionGroupTest, CellsWithoutInputFieldReadEmpty) {
    BattlePositionComponent* cell = Cell(0, 0);
    cell->mInputField = {};
    EXPECT_EQ(cell->GetEditText(), "");
    // Resetting has nothing to write to without an input field and must simply do nothing.
    cell->ResetEditText();
    EXPECT_EQ(mGrid->GetFormationMsg(), "");
}

TEST_F(PositionGroupTest, FloorPicturesOfBothCampsResolveThroughTheBattleAtlas) {
    // The pictures are resolved against the asset catalogue, so it is opened before the resource
    // manager is created and the sprites are changed.
    ASSERT_TRUE(engine::AssetCatalogue::Instance().Open(MANTIS_ASSET_DIR));
    engine::World::Instance().GetActiveScene().CreateObject("Resources")->AddComponent<ResourceManager>();
    BattlePositionGroupComponent* enemy = MakeFormationGrid("EnemyGrid", false);
    mGrid->ChangeAllSprite(true);
    enemy->ChangeAllSprite(false);
    // The sprite names are read after three frames, which leaves the pictures time to resolve.
    Step(3);
    // The leading slash makes the comparison cover the whole file name, not just its ending.
    for (const auto& [grid, file] :
         {std::pair{mGrid, "img_guanqia_hongdi2.svg"}, std::pair{enemy, "img_guanqia_hongdi.svg"}})
        for (const auto& cell : grid->mBattlePositionComponentList) {
            const std::string& sprite = cell->mSpriteRenderer->sprite;
            EXPECT_TRUE(sprite.ends_with(std::string("/") + file)) << sprite;
            EXPECT_TRUE(engine::AssetCatalogue::Instance().Contains(sprite)) << sprite;
        }
}

}  // namespace
