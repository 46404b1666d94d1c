#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "framework/BaseDialog.h"
#include "model/MantisProperty.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class MantisUIRoot;

// Greets a mantis of a species never shown before ("mantisUid", owned) with the handbook bonus the
// species brings, and marks the species as shown.
class NewGetMantisDialog : public BaseDialog {
  public:
    static const engine::FieldTable& Fields();

    void Start() override;
    void ButtonClick(const std::string& name);
    // "+{0}%" of a bonus fraction, from its value in basis points so 0.29 shows 29.
    static std::string BonusText(float value);

    engine::Handle<MantisUIRoot> mMantisUiRoot;
    engine::Handle<engine::Image> mDiBanImg, mQualityBgImg, mQualityImg;
    engine::Handle<engine::Text> mNameTxt;
    engine::Handle<engine::Image> mYiOrZhenImg;
    engine::Handle<engine::GameObject> mTwoAttributeObj, mFourAttributeObj;
    std::vector<engine::Handle<engine::Text>> mAttributeNameTxts, mAttributeTxts;
    std::map<AttributeType, std::string> mAttributeTypeNameDic;

  private:
    void ShowBonusLines(const std::string& types, const std::string& values);
};
