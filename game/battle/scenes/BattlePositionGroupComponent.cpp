/*
 * Answers which cells of a camp's grid are open and which cell lies at given coordinates or near a
 * world point. InitByBattleGrids sets the open flags from a key table, and GetComByWorldPos later
 * relies on those flags, so it finds nothing before a known key has been applied. Lookups by
 * coordinates ignore the flags. The cell list may hold empty handles, which are skipped
 * throughout.
 */
#include "battle/scenes/BattlePositionGroupComponent.h"

#include "battle/scenes/BattlePositionComponent.h"
#include "framework/UnityHelper.h"
#include "model/GameFunction.h"

namespace {

// The open columns and rows of a grid key, both ranges inclusive.
struct GridKeyCells {
    const char* key;
    int minX, maxX, minY, maxY;
};

// Each row lists minimum and maximum column, then minimum and maximum row. "4;3" opens columns 1
// to 4 and rows 0 to 2, which is 12 cells; narrower keys stay centred within columns 0 to 5.
constexpr GridKeyCells kGridKeys[] = {
    {"2;2", 2, 3, 0, 1}, {"4;2", 1, 4, 0, 1}, {"4;3", 1, 4, 0, 2}, {"4;4", 1, 4, 0, 3}, {"6;4", 0, 5, 0, 3}};

constexpr const char* kPlayerCellSprite = "Scene/BattleScene/Image/img_guanqia_hongdi2.png";
constexpr const char* kEnemyCellSprite = "Scene/BattleScene/Image/img_guanqia_hongdi.png";

}  // namespace

const engine::FieldTable& BattlePositionGroupComponent::Fields() {
    static const engine::FieldTable table{engine::Field(
        "mBattlePositionComponentList", &BattlePositionGroupComponent::mBattlePositionComponentList)};
    return table;
}

// Closing everything first means a second call with another key leaves no cell open from the
// earlier one. A table cell that the list does not contain is skipped.
void BattlePositionGroupComponent::InitByBattleGrids(const std::string& key) {
    for (const auto& cell : mBattlePositionComponentList)
        if (cell) cell->SetActive(false);
    for (const GridKeyCells& grid : kGridKeys) {
        if (key != grid.key) continue;
        for (int x = grid.minX; x <= grid.maxX; ++x)
            for (int y = grid.minY; y <= grid.maxY; ++y)
                if (BattlePositionComponent* cell = GetComByBasePos(x, y, 0)) cell->SetActive(true);
    }
}

// Answers from the key table alone, without a grid object, so it can be asked before a scene
// exists. It does not tell whether the scene really has such a cell.
bool BattlePositionGroupComponent::IsCellOpenByBattleGrids(const std::string& key, int x, int y) {
    for (const GridKeyCells& grid : kGridKeys)
        if (key == grid.key) return x >= grid.minX && x <= grid.maxX && y >= grid.minY && y <= grid.maxY;
    return false;
}

void BattlePositionGroupComponent::ChangeAllSprite(bool key) {
    for (const auto& cell : mBattlePositionComponentList)
        if (cell)
            UnityHelper::UpdateSprite(key ? kPlayerCellSprite : kEnemyCellSprite, cell->mSpriteRenderer);
}

BattlePositionComponent* BattlePositionGroupComponent::GetComByBasePos(float x, float y, float /*z*/) const {
    BattlePositionComponent* found = nullptr;
    // The coordinates are compared exactly, so an x of 1.5 matches no cell. The open flag is
    // deliberately not tested: InitByBattleGrids uses this lookup to find cells it has just
    // closed.
    for (const auto& cell : mBattlePositionComponentList)
        if (cell && cell->mPosX == x && cell->mPosY == y) found = cell.Get();
    return found;
}

BattlePositionComponent* BattlePositionGroupComponent::GetComByWorldPos(engine::Vector3 pos) const {
    BattlePositionComponent* found = nullptr;
    // The limit is strict: a cell at (2, 0) is hit by the point (2.6, 0.3), about 0.67 away, but
    // not by (3, 0), exactly 1 away. Closed cells cannot be hit, so a unit cannot be dropped on
    // them.
    for (const auto& cell : mBattlePositionComponentList)
        if (cell && cell->mIsActive && GameFunction::getDistanceByPoint(cell->GetWorldPos(), pos) < 1)
            found = cell.Get();
    return found;
}

std::optional<BattleSceneHost::FormationCell> BattlePositionGroupComponent::GetFormationCell(
    engine::Vector3 pos) const {
    const BattlePositionComponent* cell = GetComByWorldPos(pos);
    if (!cell) return std::nullopt;
    return BattleSceneHost::FormationCell{cell->GetWorldPos(), cell->mPosX, cell->mPosY};
}

std::optional<engine::Vector3> BattlePositionGroupComponent::GetCellWorldPos(int px, int py) const {
    const BattlePositionComponent* cell = GetComByBasePos(static_cast<float>(px), static_cast<float>(py), 0);
    if (!cell) return std::nullopt;
    return cell->GetWorldPos();
}

std::string BattlePositionGroupComponent::GetFormationMsg() const {
    std::string msg;
    for (const auto& cell : mBattlePositionComponentList) {
        if (!cell) continue;
        const std::string text = cell->GetEditText();
        if (text.empty() || text == "0") continue;
        // The separator goes in front of later entries only, so there is none at either end: "5"
        // typed in cell (1, 0) and "7" in (2, 1) give "1&0&5|2&1&7".
        if (!msg.empty()) msg += "|";
        msg += std::to_string(cell->mPosX) + "&" + std::to_string(cell->mPosY) + "&" + text;
    }
    return msg;
}

void BattlePositionGroupComponent::ResetAllEditText() {
    for (const auto& cell : mBattlePositionComponentList)
        if (cell) cell->ResetEditText();
}
