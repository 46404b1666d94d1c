#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "screens/hud/MantisHeaderDialog.h"

namespace engine {
class Text;
}

// The outcome of a training event that raised a mantis's aptitude: the gain ("zizhi") over the
// header of the raised mantis.
class UpMantisQualificationDialog : public MantisHeaderDialog {
  public:
    static const engine::FieldTable& Fields();

    void Start() override;
    void ButtonClick(const std::string& name);

    engine::Handle<engine::Text> mZhiZhiAddTxt;
};
