#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "screens/main/ClosableDialog.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The statue shards held, one image per statue slot, and the grade of mantis the whole statue
// breeds: the best grade among the held shards.
class MantisStatusMsgDialog : public ClosableDialog {
  public:
    static const engine::FieldTable& Fields();

    void Start() override;
    void ButtonClick(const std::string& name);

    // The grade's name; empty for a grade without one.
    static std::string GradeName(int quality);

    std::vector<engine::Handle<engine::Image>> mMantisStatusImg;
    engine::Handle<engine::Image> mQualityImg;
    engine::Handle<engine::Text> mDesTxt;
};
