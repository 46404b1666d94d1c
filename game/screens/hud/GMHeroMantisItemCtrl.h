#pragma once
#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "framework/CustomBehaviour.h"

namespace engine {
class Text;
}

// A hero cell of the GM list: shows the hero's name and hands its id to the list when pressed.
class GMHeroMantisItemCtrl : public CustomBehaviour {
  public:
    static const engine::FieldTable& Fields();

    void InitHeroMantisItem(const std::string& heroMantisID,
                            std::function<void(const std::string&)> callBack);
    void ButtonClick(const std::string& parameter);

    engine::Handle<engine::Text> mMantisName;
    std::string mHeroMantisID;
    std::function<void(const std::string&)> mCallBack;
};
