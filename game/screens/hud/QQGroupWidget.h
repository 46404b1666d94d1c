#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "framework/CustomBehaviour.h"

namespace engine {
class Text;
}

// The QQ-group button of the settings: the group number and join key come from the server
// configuration; hidden while the settings switch it off.
class QQGroupWidget : public CustomBehaviour {
  public:
    static const engine::FieldTable& Fields();

    void Start() override;
    void AddGroup(const std::string& parameter);

    engine::Handle<engine::Text> mQQNum;
    std::string mQQRealNum, mQQRealKey;
};
