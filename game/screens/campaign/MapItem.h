#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "tables/StaticChapterParagraph.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// One paragraph point of the chapter map: passed, current (with the bobbing marker) or locked;
// only the current one opens the route panel.
class MapItem : public engine::Component {
  public:
    static const engine::FieldTable& Fields();

    static constexpr const char* kIcon = "Dialog/ChapterMapDialog/Res/map_zhangjie_";
    static constexpr float kBobHeight = 20;
    static constexpr float kBobTime = 0.4f;
    static constexpr int kAlwaysOpenIcon = 4;

    // The point icon of a paragraph icon number: open, or locked (icon 4 has no locked look).
    static std::string IconPath(int mapIcon, bool open);

    void Init(int chapterParagraphID, engine::Handle<engine::GameObject> roleObj,
              std::function<void(int, bool)> callBack);
    void SetPos(bool isPlayAnim);
    void SignCtr(bool isShow);
    void SetMask();
    void SetFight();
    void ColseAnim();
    void ButtonClick(const std::string& param);
    void OnDestroy() override;

    engine::Handle<engine::Text> mUnlockTxt;
    engine::Handle<engine::GameObject> mSignObj;
    engine::Handle<engine::Image> mMapIcon;
    engine::Handle<engine::Text> mNameTxt;
    engine::Handle<engine::GameObject> mRoleObj;
    int mChapterParagraphID = 0;
    std::function<void(int, bool)> mCallBack;
    bool mIsCanChoose = false;
    bool mIsChalleng = false;
    std::optional<Static_ChapterParagraph_t> mChapterParagraphData;
    engine::SequencePtr mSequeue;

  private:
    void SetIcon(bool open);
};
