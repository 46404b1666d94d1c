/*
 * Paints one level point from its table row and the player's current chapter ID. Init compares the
 * two IDs to pick the icon sprite and the number, starts a looping fade on the point that equals
 * the current one, then hands over to ShowDecoration for the reward or boss picture. The tween
 * stays in mFade so that a second Fade or OnDestroy can kill it.
 */
#include "screens/campaign/Point.h"

#include <string>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/SetShown.h"
#include "model/UserModel.h"
#include "screens/kit/ScreenLook.h"
#include "tables/StaticChapter.h"

namespace {

constexpr int kBossIcon = 3;

engine::GameObject* ParentOf(const engine::Handle<engine::Image>& image) {
    return image ? image->GetGameObject()->GetParent() : nullptr;
}

void SetObjectShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

const engine::FieldTable& Point::Fields() {
    using engine::Field;
    static const engine::FieldTable table{
        Field("mBossIconImg", &Point::mBossIconImg), Field("mPointIconImg", &Point::mPointIconImg),
        Field("mPointTxt", &Point::mPointTxt), Field("mRewardImg", &Point::mRewardImg)};
    return table;
}

// With a current chapter ID of 7, level 5 gets the first sprite and no number, level 7 the first
// sprite, its number and the fade, and level 8 the second sprite and no number.
void Point::Init(const Static_Chapter_t& level) {
    const int current = UserModel::Instance().mChapterID;
    ScreenLook::SetText(mPointTxt, std::to_string(level.LevelId));
    SetShown(mPointTxt, level.LevelId == current);
    const bool lit = level.LevelId <= current;
    ScreenLook::SetSprite(mPointIconImg, std::string(kRes) + (lit ? "img_guanqia_guanqiadian.png"
                                                                      : "img_guanqia_guanqiadian2.png"));
    if (level.LevelId == current) Fade();
    ShowDecoration(level);
}

void Point::ShowDecoration(const Static_Chapter_t& level) {
    const bool boss = level.ChapterTypeIcon == kBossIcon;
    if (engine::Image* reward = mRewardImg.Get())
        reward->GetGameObject()->GetTransform().localScale = {0.8f, 0.8f, 1};
    SetShown(mPointIconImg, !boss);
    SetObjectShown(ParentOf(mRewardImg), !boss);
    SetShown(mBossIconImg, boss);
    // Type 0 has no reward, so it hides the parent that was just shown for every non-boss type; a
    // type without a case keeps it shown with the sprite unchanged.
    switch (level.ChapterTypeIcon) {
        case 0:
            return SetObjectShown(ParentOf(mRewardImg), false);
        case 1:
        case 2:
            return ScreenLook::SetSprite(mRewardImg,
                                             "Common/ImageRes/Props/" + level.ChapterRewardIcon + ".png");
        case kBossIcon:
            ScreenLook::SetSprite(mBossIconImg, std::string(kRes) + level.ChapterRewardIcon + ".png");
            if (engine::Image* reward = mRewardImg.Get())
                reward->GetGameObject()->GetTransform().localScale = {1, 1, 1};
            return;
        default:
            return;
    }
}

void Point::Fade() {
    engine::Image* icon = mPointIconImg.Get();
    if (!icon) return;
    if (mFade) mFade->Kill();
    // The tween callbacks capture a handle instead of the raw pointer, so a step that finds the
    // image gone writes nothing.
    engine::Handle<engine::Image> image = mPointIconImg;
    mFade = engine::Tweens::Fade(
        icon, [image] { return image ? image->color : engine::Color{}; },
        [image](engine::Color c) {
            if (engine::Image* i = image.Get()) i->color = c;
        },
        0.0f, kFadeTime);
    mFade->SetLoops(-1, engine::LoopType::Yoyo);
}

void Point::OnDestroy() {
    if (mFade) mFade->Kill();
}
