#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "tables/StaticSignIn.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class MantisUIRoot;

// One day of the sign-in calendar: its reward, its day label, the claimed mark and today's frame.
class SignInItem : public engine::Component {
  public:
    static const engine::FieldTable& Fields();
    static constexpr const char* _ItemIconPath = "Common/ImageRes/Props/";
    static constexpr const char* _ItemIndexPath = "Dialog/SignIn/Res/txt_qiandao_tian";

    // Shows the reward of the calendar day; a day without a row leaves the cell as it was.
    void Init(int index);
    void SetState();
    void ButtonClick(const std::string& name);

    // Today's calendar day: the day being signed, or the one just signed.
    static int TodayCalendarDay();
    // The amount a prop reward shows: time-worth props show what they are worth now.
    static int64_t ShownCount(const Static_SignIn_t& row);

    engine::Handle<engine::Image> _ItemBG, _ItemIcon, _ItemIndexIcon;
    engine::Handle<engine::GameObject> _ItemChoose, _LightFrame;
    engine::Handle<engine::Text> _ItemCount;
    engine::Handle<MantisUIRoot> spineRoot;
    int _ItemIndex = 0;
    std::optional<Static_SignIn_t> _Data;
    int mCurSignDay = 0;

  private:
    void ShowMantis(const Static_SignIn_t& row);
    void ShowProp(const Static_SignIn_t& row);
    void SignIn();
};
