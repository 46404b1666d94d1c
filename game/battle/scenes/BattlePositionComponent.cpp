/*
 * Keeps a grid cell's open flag in step with its object's visibility and hands the cell's position
 * and typed text to the grid that lists it. A cell without an input field reads as empty text.
 */
#include "battle/scenes/BattlePositionComponent.h"

const engine::FieldTable& BattlePositionComponent::Fields() {
    using C = BattlePositionComponent;
    static const engine::FieldTable table{engine::Field("mPosX", &C::mPosX),
                                          engine::Field("mPosY", &C::mPosY),
                                          engine::Field("mSpriteRenderer", &C::mSpriteRenderer),
                                          engine::Field("mIsActive", &C::mIsActive),
                                          engine::Field("mEditObject", &C::mEditObject),
                                          engine::Field("mInputField", &C::mInputField)};
    return table;
}

void BattlePositionComponent::SetActive(bool key) {
    mIsActive = key;
    GetGameObject()->SetActive(key);
}

engine::Vector3 BattlePositionComponent::GetWorldPos() const {
    const engine::Vector3 pos = GetGameObject()->GetWorldPosition();
    return {pos.x, pos.y, 0};
}

std::string BattlePositionComponent::GetEditText() const {
    return mInputField ? mInputField->GetText() : std::string();
}

void BattlePositionComponent::ResetEditText() {
    // GetFormationMsg skips "0" just as it skips empty text, so a reset cell drops out of the
    // formation string.
    if (mInputField) mInputField->SetText("0");
}
