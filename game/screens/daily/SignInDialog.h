/*
 * Declares the sign-in page as a set of day cells beside one preview area. The preview has
 * separate parts for a mantis reward and for a prop reward, and a reward row decides what it
 * shows.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "framework/BaseDialog.h"

namespace engine {
// Forward declarations are enough because the class names these types only through handles,
// pointers and references.
class GameObject;
class Image;
class Text;
}  // namespace engine
class MantisSpineRoot;
class SignInItem;
struct Static_SignIn_t;

// The sign-in page: one week of the calendar and a large preview of the week's last reward.
class SignInDialog : public BaseDialog {
  public:
    static const engine::FieldTable& Fields();
    static constexpr const char* _MantisShenYiPath = "Common/ImageRes/MantisQuality/";
    static constexpr const char* _PropPath = "Dialog/SignIn/Res/img_qiandao_";
    static constexpr int _LoopRound = 1;
    static constexpr int _AWeekTime = 7;

    void Start() override;
    void Init();
    void ShowReward(const Static_SignIn_t* row);
    void ButtonClick(const std::string& name);

    std::vector<engine::Handle<SignInItem>> _SignInItems;
    engine::Handle<engine::Text> _SignInMantiName;
    engine::Handle<engine::Image> _MantiQulity, _MantiKind, _RewardIcon;
    engine::Handle<MantisSpineRoot> _RewardSpineRoot;
    engine::Handle<engine::GameObject> _MantisTip, _PropTip;

  private:
    // These two take the row by reference, so null has to be ruled out before they are called.
    void ShowMantis(const Static_SignIn_t& row);
    void ShowProp(const Static_SignIn_t& row);
    void ShowMantisName(bool show);
};
