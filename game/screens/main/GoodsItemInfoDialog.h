#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "screens/main/ClosableDialog.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// A plain prop popup: icon, name and description of the prop of "goodsInfo" (a GoodsInfo).
class GoodsItemInfoDialog : public ClosableDialog {
  public:
    static constexpr const char* kTemplate = "Dialog/Common/GoodsItemInfoDialog.prefab";

    static const engine::FieldTable& Fields();

    void Start() override;
    void ButtonClick(const std::string& name);

    engine::Handle<engine::Image> mBgIcon, mPropIcon;
    engine::Handle<engine::Text> mPropTittle, mPropDes;
};
