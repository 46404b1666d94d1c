#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "framework/CustomBehaviour.h"
#include "framework/IMessageHandler.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class MantisUIRoot;
struct Static_MantisType_t;

// One species cell of the handbook: name, portrait in the handbook tones, career, grade plate,
// kind, and the collected and reward-waiting marks; redrawn on every handbook claim.
class MantisHandbookItem : public CustomBehaviour, public IMessageHandler {
  public:
    static const engine::FieldTable& Fields();

    void Start() override;
    void OnDestroy() override;
    void MessageCallbackHandler(const std::string& route, const std::any& msg) override;
    // An unknown species changes nothing.
    void Init(const std::string& mantisTypeID);
    void ButtonClick(const std::string& name);
    void CarrerBtnClick(const std::string& name);
    // Opens the part popup of the part at the index; an index outside the list does nothing.
    void PartButtonCilck(const std::string& index);

    const Static_MantisType_t* _Data = nullptr;
    engine::Handle<engine::Text> _MantiName;
    engine::Handle<engine::Image> _MantiCareer, _MantiQulity, _DiZuo, mYiOrZhenImg;
    engine::Handle<MantisUIRoot> spineRoot;
    engine::Handle<engine::GameObject> mHaveFinishedObj, mRewardGetObj;
    std::vector<std::string> _MantisPositionsID;
    std::string _MantisCareerPath = "Common/ImageRes/MantisCareer/img_liebiao_zhanshi";
    std::string _MantisQulityPath = "Dialog/MantisHandbook/Res/img_tujian_pindi";
    std::string _MantisPath = "Common/ImageRes/MantisQuality/";

  private:
    void RefreshMarks();
};
