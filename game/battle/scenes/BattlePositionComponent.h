#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/FieldTable.h"
#include "engine/ui/InputField.h"
#include "engine/ui/SpriteRenderer.h"
#include "framework/CustomBehaviour.h"

// One cell of a camp's formation grid: its grid coordinates, floor picture and open flag. In the
// designers' formation editor the cell also carries an input field for the number typed into it.
class BattlePositionComponent : public CustomBehaviour {
  public:
    static const engine::FieldTable& Fields();

    // Opens or closes the cell; its object is shown only while open.
    void SetActive(bool key);
    // World x and y of the cell's object, z 0.
    engine::Vector3 GetWorldPos() const;
    std::string GetEditText() const;
    void ResetEditText();
    void Init() {}

    int mPosX = 0;
    int mPosY = 0;
    engine::Handle<engine::SpriteRenderer> mSpriteRenderer;
    bool mIsActive = false;
    engine::Handle<engine::GameObject> mEditObject;
    engine::Handle<engine::InputField> mInputField;
};
