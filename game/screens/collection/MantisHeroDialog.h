#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "framework/BaseDialog.h"

namespace engine {
class GameObject;
}

// The roster of every hero mantis: owned heroes first, in table order, then the others.
class MantisHeroDialog : public BaseDialog {
  public:
    static const engine::FieldTable& Fields();

    void Start() override;
    void CloseBtnClick(const std::string& name);

    std::string mPrefabObj;  // the cell template
    engine::Handle<engine::GameObject> mContentTran;
};
