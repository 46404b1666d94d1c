#include "screens/hud/DownWeight.h"

#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "farm/BreedManager.h"
#include "farm/BreedScene.h"
#include "framework/AudioManager.h"
#include "framework/Constant.h"
#include "framework/Log.h"
#include "framework/MessageManager.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"

namespace {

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
    RefreshUnlockState();
}

void DownWeight::OnDestroy() {
    MessageManager::Instance().RemoveListenerAll(this);
}

void DownWeight::MessageCallbackHandler(const std::string& route, const std::any& /*msg*/) {
    if (route == Constant::MSG_NOTIFY_REFRESHUNLOCKSTATE) return RefreshUnlockState();
    if (route == Constant::MSG_NOTIFY_CLOSE_DIALOG) mCurUIName = UIName::Room;
}

void DownWeight::ButtonClick(const std::string& param) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayDefaultClickSound();
    if (param == "UpLv") {
        if (GameFunction::IsUnlcokStrengthUp(true)) OpenPanel(UIName::Room, Constant::EnvironmentalUPDialog);
    } else if (param == "Mantis") {
        if (GameFunction::IsUnlcokMantis(true)) OpenPanel(UIName::MyMantis, Constant::MyMantisDialog);
    } else if (param == "MantisHero") {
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

void DownWeight::OpenPanel(UIName panel, const char* path) {
    mCurUIName = panel;
    auto parameters = std::make_shared<GameUi::Parameters>();
    (*parameters)["callBack"] = std::function<void()>([self = engine::Handle<DownWeight>(this)] {
        if (DownWeight* bar = self.Get()) bar->SetNormal();
    });
    GameUi::CreateDialog(path, parameters);
}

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
    if (index < 0 || index >= static_cast<int>(mDownImgs.size()) ||
        index >= static_cast<int>(sprites.size())) {
        Log::Warning("DownWeight: no bar button " + std::to_string(index));
        return;
    }
    if (engine::Image* image = mDownImgs[index].Get()) image->sprite = sprites[index];
}
