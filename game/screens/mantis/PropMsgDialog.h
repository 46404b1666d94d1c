#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "screens/main/ClosableDialog.h"

namespace engine {
class Text;
}
class GoodsItem;

// Name and description of a prop or a body part. Parameters: "propID" (text) and "goodType"
// (GoodsType: Props or MantisPart).
class PropMsgDialog : public ClosableDialog {
  public:
    static const engine::FieldTable& Fields();

    void Start() override;
    void ButtonClick(const std::string& name);

    engine::Handle<engine::Text> mNameTxt, mDesTxt;
    engine::Handle<GoodsItem> mGoodItem;

  private:
    void ShowProp(const std::string& propID);
    void ShowPart(const std::string& partID);
};
