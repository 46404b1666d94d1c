#pragma once
#include <optional>
#include <string>
#include <vector>

#include "battle/units/BattleSceneHost.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/FieldTable.h"
#include "framework/CustomBehaviour.h"

class BattlePositionComponent;

// The formation grid of one camp: its cells in scene order. The chapter's grid key opens the cells
// a battle uses; the formation editor reads the numbers typed into them.
class BattlePositionGroupComponent : public CustomBehaviour {
  public:
    static const engine::FieldTable& Fields();

    // Closes every cell, then opens the cells of the grid key ("2;2", "4;2", "4;3", "4;4", "6;4");
    // any other key opens none.
    void InitByBattleGrids(const std::string& key);
    // Whether the grid key opens the cell at column x, row y.
    static bool IsCellOpenByBattleGrids(const std::string& key, int x, int y);
    // The player's floor picture when key is true, the enemy's when false, on every cell.
    void ChangeAllSprite(bool key);
    // The cell at grid coordinates x, y, open or not; the last such in list order.
    BattlePositionComponent* GetComByBasePos(float x, float y, float z) const;
    // The open cell nearer than 1 to the point in the x-y plane; the last such in list order.
    BattlePositionComponent* GetComByWorldPos(engine::Vector3 pos) const;
    // GetComByWorldPos as the battle world asks for it: the cell's world point and coordinates.
    std::optional<BattleSceneHost::FormationCell> GetFormationCell(engine::Vector3 pos) const;
    // The world point of the cell (px, py), open or not; none without such a cell.
    std::optional<engine::Vector3> GetCellWorldPos(int px, int py) const;
    // "x&y&value" of every cell whose typed value is neither empty nor "0", joined with "|".
    std::string GetFormationMsg() const;
    void ResetAllEditText();

    std::vector<engine::Handle<BattlePositionComponent>> mBattlePositionComponentList;
};
