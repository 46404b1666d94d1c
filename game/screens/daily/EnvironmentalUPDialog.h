#pragma once
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Handle.h"
#include "framework/BaseDialog.h"
#include "framework/IMessageHandler.h"
#include "tables/TableTypes.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class EnvironmentalUPItem;

// The strengthen screen: four tab pages of upgrade rows with lock overlays and red dots, and a
// pooled level-up effect.
class EnvironmentalUPDialog : public BaseDialog, public IMessageHandler {
  public:
    static const engine::FieldTable& Fields();
    static constexpr int kPages = 4;
    static constexpr float kSlideTime = 0.2f;

    void Start() override;
    void OnDestroy() override;
    void MessageCallbackHandler(const std::string& route, const std::any& msg) override;
    void InitPage();
    void UpdatePage(int index);
    void UpdateButtonImage(int index);
    void JudgeIsRed();
    void UplvAnimation(engine::GameObject* transform);
    void ButtonClick(const std::string& parameter);
    void CloseButtonClick(const std::string& name);

    // The page's label stem: 1 "shouyi", 2 "zhandou", 3 "chongwu", 4 "qita".
    static std::string PageStem(int page);
    // The upgrade types of the model on a page, by the Sort of their level-1 row.
    static std::vector<StrengthType> PageTypes(int page);
    static bool PageIsRed(int page);

    engine::Handle<engine::GameObject> mBgTran, mBgOrigonTran;
    std::string _EnvironmentaPrefab;  // the row's template key
    engine::Handle<engine::GameObject> _PrefabTransform;
    std::string mSkeletonGraphic;  // the level-up effect's template key
    std::vector<engine::Handle<engine::Image>> mButtonImageList, mButtonTextImageList;
    std::vector<engine::Handle<engine::GameObject>> mUnlockObjs, mRedObjs;
    std::vector<engine::Handle<EnvironmentalUPItem>> mEnvironmentalUpItems;
    std::vector<engine::Handle<engine::GameObject>> mSkeletonGraphics;
    int mChoosePage = 1;
    std::string ImageName;
    engine::SequencePtr mSequeue;

  private:
    void ShowRows(int page);
    void Slide(engine::Vector3 to, engine::Ease ease, std::function<void()> done);
};
