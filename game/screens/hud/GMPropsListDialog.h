#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "model/UserModel.h"
#include "screens/main/ClosableDialog.h"

namespace engine {
class GameObject;
class InputField;
class Text;
}  // namespace engine

// The testers' list: any prop or hero, simulated offline time and nine named save slots holding
// copies of the whole player model.
class GMPropsListDialog : public ClosableDialog {
  public:
    struct SaveDataInfo {
        std::string key;
        std::string des;
        UserModelRecord userModel;
    };
    static constexpr int kPropCount = 100;
    static constexpr int kSlots = 9;

    static const engine::FieldTable& Fields();

    void Start() override;
    void ItemClick(const std::string& propID);
    void HeroMantisItemClick(const std::string& heroMantis);
    void AddGMTime(const std::string& parameter);
    void AddSaveKey(const std::string& parameter);
    void RemoveSaveKey(const std::string& parameter);
    void ButtonClick(const std::string& parameter);

    std::string mPropsItem, mHeroMantisItem;
    engine::Handle<engine::GameObject> mPropsItemRoot, mHeroMantisItemRoot;
    engine::Handle<engine::Text> mOffTimeText;
    std::vector<engine::Handle<engine::InputField>> mInputFields;
    std::vector<std::string> mkeyNames;
    std::map<std::string, SaveDataInfo> mSaveDataInfos;
    std::string mDefaultSaveDataKey = "KEY_USER_SAVE_DATA_MANTIS";

  private:
    void RefreshOffTime();
    void ReadSlots();
    // Slot n's preference key and its input; false (nothing) outside 1 to 9.
    bool Slot(const std::string& parameter, std::string& key, engine::InputField*& input) const;
    void Store(const std::string& key, engine::InputField& input);
};
