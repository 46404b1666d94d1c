#pragma once
#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "framework/CustomBehaviour.h"

class GoodsItem;

// A prop cell of the GM list: shows the prop and hands its id to the list when pressed.
class GMpropItemCtrl : public CustomBehaviour {
  public:
    static const engine::FieldTable& Fields();

    void InitPropItem(const std::string& propsID, std::function<void(const std::string&)> callBack);
    void ButtonClick(const std::string& parameter);

    engine::Handle<GoodsItem> mGoodsItem;
    std::string mPropsID;
    std::function<void(const std::string&)> mCallBack;
};
