/*
 * Runs the bottom bar: its buttons, their lock badges and the panel shown above it. There are two
 * ways to a panel. An open message loads a template under the dialog root and slides it in while
 * the old one slides out; a button click opens a separate dialog or moves to the hero area. Both
 * record the current panel, which decides the slide's direction, stops a repeated open message and
 * picks the button to reset. An open message is dropped while a load or a slide is under way.
 */
#include "screens/hud/DownWeight.h"

#include <functional>
#include <map>
#include <memory>

#include "engine/anim/Tweens.h"
#include "engine/assets/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"
#include "farm/BreedManager.h"
#include "farm/BreedScene.h"
#include "framework/AudioManager.h"
#include "framework/Constant.h"
#include "framework/LoadingCricleComponent.h"
#include "framework/Log.h"
#include "framework/MessageManager.h"
#include "framework/ResourceManager.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"

namespace {

float WidthOf(engine::GameObject* panel) {
    engine::RectTransform* rect = engine::RectTransform::Of(panel);
    if (!rect) return 0;
    // A panel instantiated a moment ago may not have been laid out yet, so its rectangle is
    // updated before the width is read.
    rect->ForceUpdate();
    return rect->GetRect().w;
}

// The badge marks a locked feature, hence the inverted flag.
void ShowBadge(const engine::Handle<engine::GameObject>& badge, bool isUnlocked) {
    if (engine::GameObject* b = badge.Get()) b->SetActive(!isUnlocked);
}

}  // namespace

const engine::FieldTable& DownWeight::Fields() {
    using engine::Field;
    static const engine::FieldTable table{
        Field("mDownImgs", &DownWeight::mDownImgs),
        Field("mDownNormalSprites", &DownWeight::mDownNormalSprites),
        Field("mDownLightSprites", &DownWeight::mDownLightSprites),
        Field("mUpEnvironmentalUnlockObj", &DownWeight::mUpEnvironmentalUnlockObj),
        Field("mMantisUnlockObj", &DownWeight::mMantisUnlockObj),
        Field("mMantisHeroUnlockObj", &DownWeight::mMantisHeroUnlockObj),
        Field("mMarketUnlockObj", &DownWeight::mMarketUnlockObj),
        Field("mDialogRoot", &DownWeight::mDialogRoot),
        engine::Handler("ButtonClick", &DownWeight::ButtonClick),
    };
    return table;
}

void DownWeight::Start() {
    MessageManager& bus = MessageManager::Instance();
    bus.AddListener(Constant::MSG_NOTIFY_REFRESHUNLOCKSTATE, this);
    bus.AddListener(Constant::MSG_NOTIFY_CLOSE_DIALOG, this);
    bus.AddListener(Constant::MSG_NOTIFY_OPEN_DIALOG, this);
    // The messages only report later changes, so the first state is fetched here.
    RefreshUnlockState();
}

void DownWeight::OnDestroy() {
    // The bus was given this object's pointer, so it must be removed before the object goes; the
    // slide is stopped for the same lifetime reason.
    MessageManager::Instance().RemoveListenerAll(this);
    if (mSeq) mSeq->Kill();
    mSeq = nullptr;
}

void DownWeight::MessageCallbackHandler(const std::string& route, const std::any& msg) {
    if (route == Constant::MSG_NOTIFY_REFRESHUNLOCKSTATE) return RefreshUnlockState();
    if (route == Constant::MSG_NOTIFY_CLOSE_DIALOG) {
        mCurUIName = UIName::Room;
        return;
    }
    if (route != Constant::MSG_NOTIFY_OPEN_DIALOG) return;
    // The pointer form of any_cast gives null on a wrong type instead of throwing, so a message
    // without a usable UIName is ignored. A missing uiPath, or one not stored as std::string,
    // becomes an empty path, which only slides the old panel out.
    const auto* request = std::any_cast<std::map<std::string, std::any>>(&msg);
    const auto name = request ? request->find("UIName") : std::map<std::string, std::any>::const_iterator{};
    const UIName* uiname = request && name != request->end() ? std::any_cast<UIName>(&name->second) : nullptr;
    if (!uiname) return;
    const auto path = request->find("uiPath");
    const std::string* uiPath = path == request->end() ? nullptr : std::any_cast<std::string>(&path->second);
    OpenUI(*uiname, uiPath ? *uiPath : std::string());
}

void DownWeight::OpenUI(UIName uiname, const std::string& uiPath) {
    // A running slide or a pending load blocks a new request, which is dropped and not queued.
    // This keeps two panels from being loaded or moved at once.
    if (uiname == mCurUIName || mSeq || mIsLoadingPanel) return;
    // Button indexes are the enum value less one, here and in SetNormal, so the enum's order must
    // match the order of the bar's images and sprites.
    RefreshBtn(static_cast<int>(uiname) - 1);
    engine::GameObject* root = mDialogRoot.Get();
    // The root's first child is taken as the panel on show. It is picked before the load, while
    // the new panel is not yet under the root.
    engine::GameObject* old = root && !root->GetChildren().empty() ? root->GetChildren().front() : nullptr;
    // Going to a higher enum value gives 1: the new panel comes from the right and the old one
    // leaves to the left. Going lower mirrors this.
    const float direction = mCurUIName < uiname ? 1.0f : -1.0f;
    mCurUIName = uiname;
    if (uiPath.empty() || !root) return Slide(old, nullptr, direction);
    LoadingCricleComponent* spinner = LoadingCricleComponent::GetInstance();
    if (spinner) spinner->AddLoadingCricle(kSpinnerDelay);
    mIsLoadingPanel = true;
    engine::Handle<DownWeight> self(this);
    engine::Handle<engine::GameObject> oldPanel(old);
    ResourceManager::LoadResourceAsync<engine::TextAsset>(
        uiPath, [self, oldPanel, uiPath, uiname, direction](std::shared_ptr<engine::TextAsset> asset) {
            if (LoadingCricleComponent* s = LoadingCricleComponent::GetInstance()) s->RemoveLoadingCricle();
            DownWeight* bar = self.Get();
            if (!bar) return;
            // Cleared before the slide and also after a failed load, or the bar would ignore every
            // later open message.
            bar->mIsLoadingPanel = false;
            // A failed load leaves the panel null, and the old one still slides out.
            engine::GameObject* panel =
                asset ? engine::Template::Instantiate(uiPath, bar->mDialogRoot.Get()).root : nullptr;
            if (panel) {
                // Room starts in its final place, so only the old panel is seen moving. Others
                // start one width aside: 1080 wide with direction -1 starts at x = -1080.
                const float x = uiname == UIName::Room ? 0 : WidthOf(panel) * direction;
                panel->GetTransform().localPosition = {x, 0, 0};
            }
            bar->Slide(oldPanel.Get(), panel, direction);
        });
}

void DownWeight::Slide(engine::GameObject* old, engine::GameObject* panel, float direction) {
    // Leaves before a sequence is made: mSeq being set is what blocks OpenUI, and with nothing to
    // move it need not be taken.
    if (!old && !panel) return;
    mSeq = engine::Tweens::NewSequence();
    if (old) {
        mSeq->Append(engine::Tweens::LocalMove(old, {-WidthOf(old) * direction, 0, 0}, kSlideTime)
                         ->SetEase(engine::Ease::OutCubic));
        // Join runs this move alongside the old panel's, so the two travel together.
        if (panel)
            mSeq->Join(
                engine::Tweens::LocalMove(panel, {0, 0, 0}, kSlideTime)->SetEase(engine::Ease::OutCubic));
    } else {
        mSeq->Append(engine::Tweens::LocalMove(panel, {0, 0, 0}, kSlideTime)->SetEase(engine::Ease::OutSine));
    }
    engine::Handle<DownWeight> self(this);
    engine::Handle<engine::GameObject> oldPanel(old);
    mSeq->AppendCallback([self, oldPanel] {
        // The old panel is destroyed only once it is out of view. Clearing mSeq then lets OpenUI
        // accept the next request. Both objects are held by handles, as either may be gone by this
        // time.
        if (oldPanel) engine::World::Instance().Destroy(oldPanel.Get());
        if (DownWeight* bar = self.Get()) bar->mSeq = nullptr;
    });
}

void DownWeight::ButtonClick(const std::string& param) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayDefaultClickSound();
    if (param == "UpLv") {
        if (GameFunction::IsUnlcokStrengthUp(true)) OpenPanel(UIName::Room, Constant::EnvironmentalUPDialog);
    } else if (param == "Mantis") {
        if (GameFunction::IsUnlcokMantis(true)) OpenPanel(UIName::MyMantis, Constant::MyMantisDialog);
    } else if (param == "MantisHero") {
        // Asked with false, unlike the two branches above, because a locked hero area or market
        // answers with its own dialog.
        if (!GameFunction::IsUnlcokHeroMantis(false))
            return GameUi::CreateDialog(Constant::UnlockHeroMantisTipDialog);
        ShowHeroArea();
    } else if (param == "Market") {
        if (!GameFunction::IsUnlockMarket(false)) return GameUi::CreateDialog(Constant::UnlockOneByOneDialog);
        GameUi::CreateDialog(Constant::MarketDialog);
        mCurUIName = UIName::Achievement;
    } else if (param == "Chapter") {
        OpenPanel(UIName::Chapter, Constant::ChapterMapDialog);
    }
}

// Hands the dialog a "callBack" parameter that puts the current button back to its normal sprite.
// The handle makes the call harmless if the bar has been destroyed meanwhile.
void DownWeight::OpenPanel(UIName panel, const char* path) {
    mCurUIName = panel;
    auto parameters = std::make_shared<GameUi::Parameters>();
    (*parameters)["callBack"] = std::function<void()>([self = engine::Handle<DownWeight>(this)] {
        if (DownWeight* bar = self.Get()) bar->SetNormal();
    });
    GameUi::CreateDialog(path, parameters);
}

// Opens no dialog: it tells the scene's UI through two messages and then moves the farm camera, if
// there is a farm scene.
void DownWeight::ShowHeroArea() {
    MessageManager& bus = MessageManager::Instance();
    bus.EmitMessage(Constant::MSG_REFRESH_SCENE_UI, true);
    bus.EmitMessage(Constant::MSG_NOTIFY_HEIGHT_SHOWDIAMONDGOD);
    mCurUIName = UIName::Sample;
    if (BreedScene* farm = BreedManager::Instance().mScene.Get()) farm->ChangeCameraToHole();
}

void DownWeight::SetNormal() {
    SetLook(static_cast<int>(mCurUIName) - 1, mDownNormalSprites);
}

// Resets every button but the chosen one; an index outside the bar leaves them all normal.
void DownWeight::RefreshBtn(int index) {
    for (int i = 0; i < static_cast<int>(mDownImgs.size()); ++i)
        SetLook(i, i == index ? mDownLightSprites : mDownNormalSprites);
}

bool DownWeight::IsTrainUI() const {
    return mCurUIName == UIName::None;
}

void DownWeight::RefreshUnlockState() {
    ShowBadge(mUpEnvironmentalUnlockObj, GameFunction::IsUnlcokStrengthUp(false));
    ShowBadge(mMantisUnlockObj, GameFunction::IsUnlcokMantis(false));
    ShowBadge(mMantisHeroUnlockObj, GameFunction::IsUnlcokHeroMantis(false));
    ShowBadge(mMarketUnlockObj, GameFunction::IsUnlockMarket(false));
}

void DownWeight::SetLook(int index, const std::vector<std::string>& sprites) const {
    // Both lists are filled from outside through the field table and may differ in length, so the
    // index is checked against each. A panel without a bar button ends here with a warning.
    if (index < 0 || index >= static_cast<int>(mDownImgs.size()) ||
        index >= static_cast<int>(sprites.size())) {
        Log::Warning("DownWeight: no bar button " + std::to_string(index));
        return;
    }
    if (engine::Image* image = mDownImgs[index].Get()) image->sprite = sprites[index];
}
