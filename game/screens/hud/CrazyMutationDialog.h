#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "screens/main/ClosableDialog.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The breed helper's ad offer: the helper time left and what the next ad adds, up to the cap.
class CrazyMutationDialog : public ClosableDialog {
  public:
    static const engine::FieldTable& Fields();

    void Start() override;
    void ButtonClick(const std::string& param);

    engine::Handle<engine::Image> mQualityImg;
    engine::Handle<engine::Text> mDesTxt, mDownTimeTxt, mAddDownTimeTxt;

  private:
    void RefreshAddTime();
    void RefreshTime();
    void Ads();
};
