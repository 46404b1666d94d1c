/*
 * Runs the main screen over the farm. Start subscribes to messages, starts a repeating tick and
 * places the tree counter; after that, changes arrive either as messages, such as a new chapter or
 * an egg to be flown to the warehouse, or through Tick, which polls the warehouse. Buttons are
 * resolved by name through a table of dialogs, and the GM handlers check the setting again on
 * their own. Egg flights are tween sequences kept in mSeqs, so that OnDestroy can stop them.
 */
#include "screens/hud/MainDialog.h"

#include <array>
#include <utility>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"
#include "engine/ui/Text.h"
#include "farm/BreedManager.h"
#include "framework/AudioManager.h"
#include "framework/CommonEventType.h"
#include "framework/Constant.h"
#include "framework/DialogManager.h"
#include "framework/GameSettings.h"
#include "framework/Log.h"
#include "framework/MessageManager.h"
#include "framework/SetShown.h"
#include "framework/TransitionScene.h"
#include "framework/widgets/UiPlacement.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/MantisEggInfo.h"
#include "model/RunningManager.h"
#include "model/UserModel.h"
#include "screens/hud/FlyEggWidget.h"
#include "tables/StaticDataInterface.h"

namespace {

const char* const kMainRoutes[] = {
    Constant::MSG_UPDATE_REFRESH_MANTISCOUNT,
    Constant::MSG_NOTIFY_REFRESH_CHAPTER,
    Constant::MSG_REFRESH_SCENE_UI,
    Constant::MSG_NOTIFY_TIP_MANTIS_COUNT_IS_MAX,
    Constant::MSG_NOTIFY_PLAY_EGG_FLY_WAREHORSE,
    CommonEventType::COMMON_DIALOG_CHANGED,
};

struct FeatureDialog {
    const char* name;
    const char* path;
};
// ButtonClick searches this table by the button's parameter, so a further feature button needs
// just a row here. A name without a row plays the click sound and opens nothing.
constexpr std::array<FeatureDialog, 7> kFeatureDialogs{{
    {"Achievement", Constant::AchievementDialog},
    {"SevenChallenge", Constant::SevenDayTaskDialog},
    {"SignIn", Constant::SignInDialog},
    {"TalentCanteen", Constant::MantisSpecimenDialog},
    {"OneSell", Constant::QuickSellDialog},
    {"HangUp", Constant::HangUpDialog},
    {"ChapteMantis", Constant::ChapterMantisDialog},
}};

// Read afresh at each use, so the GM handlers follow the current setting even if the buttons were
// laid out under another one.
bool GmEnabled() {
    return GameSettings::Instance().GM_TOOL_ENBALE;
}

}  // namespace

const engine::FieldTable& MainDialog::Fields() {
    using engine::Field;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(), {
                                  Field("mSiginButton", &MainDialog::mSiginButton),
                                  Field("mOnhookButton", &MainDialog::mOnhookButton),
                                  Field("mDailyTaskButton", &MainDialog::mDailyTaskButton),
                                  Field("mAchievemnetObj", &MainDialog::mAchievemnetObj),
                                  Field("mQuickSellObj", &MainDialog::mQuickSellObj),
                                  Field("mMantisInTreeTxt", &MainDialog::mMantisInTreeTxt),
                                  Field("mMantisInTreeWorldTran", &MainDialog::mMantisInTreeWorldTran),
                                  Field("mAutoBreedEggCountTxt", &MainDialog::mAutoBreedEggCountTxt),
                                  Field("mBreedWareIsMaxObj", &MainDialog::mBreedWareIsMaxObj),
                                  Field("mNormalMantisSceneObj", &MainDialog::mNormalMantisSceneObj),
                                  Field("mHeroManitsSceneObj", &MainDialog::mHeroManitsSceneObj),
                                  Field("mEggPoints", &MainDialog::mEggPoints),
                                  Field("mFlyEggObj", &MainDialog::mFlyEggObj),
                                  Field("mGMPassLevelButton", &MainDialog::mGMPassLevelButton),
                                  Field("mGMPropsListButton", &MainDialog::mGMPropsListButton),
                                  Field("mGmBossButton", &MainDialog::mGmBossButton),
                                  engine::Handler("ButtonClick", &MainDialog::ButtonClick),
                                  engine::Handler("GMButtonBreed", &MainDialog::GMButtonBreed),
                                  engine::Handler("GMButtonPropsList", &MainDialog::GMButtonPropsList),
                                  engine::Handler("GMButtonPassLevel", &MainDialog::GMButtonPassLevel),
                              });
    return table;
}

void MainDialog::Start() {
    for (const char* route : kMainRoutes) MessageManager::Instance().AddListener(route, this);
    ShowGmButtons();
    if (TransitionScene* mask = TransitionScene::Instance()) {
        // The callback captures nothing of this dialog, so it may run whether or not the dialog is
        // still there.
        mask->DoMaskOut([] {
            if (RunningManager* running = RunningManager::Instance()) running->FitstEntryGame = false;
        });
    }
    CloseBattleMantisMsg();
    StartGame();
    PinInTreeCount();
    RefreshInTreeMantisCount();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayBgMusic("Sound/MainBgm.mp3", true, 0.5f);
}

void MainDialog::OnDestroy() {
    MessageManager::Instance().RemoveListenerAll(this);
    // A running sequence would go on moving its egg and firing its callbacks after the dialog has
    // gone, so all of them are killed before the list is emptied.
    for (const engine::SequencePtr& seq : mSeqs)
        if (seq) seq->Kill();
    mSeqs.clear();
}

void MainDialog::MessageCallbackHandler(const std::string& route, const std::any& msg) {
    if (route == Constant::MSG_UPDATE_REFRESH_MANTISCOUNT) return RefreshInTreeMantisCount();
    if (route == Constant::MSG_NOTIFY_REFRESH_CHAPTER) return UpdateUnlockFunction();
    if (route == Constant::MSG_REFRESH_SCENE_UI) {
        // The payload must hold exactly a bool; with any other type the cast gives null and the
        // layout stays as it is.
        if (const bool* isHero = std::any_cast<bool>(&msg)) ShowHeroLayout(*isHero);
        return;
    }
    if (route == Constant::MSG_NOTIFY_PLAY_EGG_FLY_WAREHORSE) {
        if (const MantisEggInfo* egg = std::any_cast<MantisEggInfo>(&msg)) PlayEggFlyWareHorse(*egg);
        return;
    }
    if (route != Constant::MSG_NOTIFY_TIP_MANTIS_COUNT_IS_MAX) return;
    const auto& levels = UserModel::Instance().mStrengthInfos;
    const auto it = levels.find(StrengthType::BreedSlot);
    // A player without an entry for this strength counts as level 0.
    const int level = it == levels.end() ? 0 : it->second;
    // Below the highest level the player gets a dialog; at the highest level only a tip and the
    // selling guide follow. If the cap were 10, level 9 would open the dialog and level 10 would
    // give the tip.
    if (level < StaticDataInterface::StrengthenLevel.GetMAxLevel(StrengthType::BreedSlot)) {
        GameUi::CreateDialog(Constant::SellMantisTipDialog);
        return;
    }
    GameUi::AddTipDialog("螳螂太多了,请先放生一些吧");
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_SHOW_SELL_GUIDE_TIP);
}

void MainDialog::ButtonClick(const std::string& name) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayDefaultClickSound();
    for (const FeatureDialog& feature : kFeatureDialogs) {
        if (name == feature.name) return GameUi::CreateDialog(feature.path);
    }
}

void MainDialog::GMButtonBreed(const std::string& /*param*/) {
    if (!GmEnabled()) return;
    BreedManager& farm = BreedManager::Instance();
    BattleMantisObjectData* father = farm.GetRandomMantisExceptSelect(nullptr);
    // The second pick leaves out the first, so a mantis is not paired with itself. With no father
    // there is no mother either, which lets the test below check the mother alone.
    BattleMantisObjectData* mother = father ? farm.GetRandomMantisExceptSelect(father) : nullptr;
    // A negative index means that no nest is free.
    const int slot = farm.GetFreeEggSlotIndex();
    if (!mother || slot < 0) {
        GameUi::AddTipDialog("仅GM有效,没有可繁育的螳螂或空闲的巢");
        return;
    }
    farm.CreateEgg(father, mother, slot);
    GameUi::AddTipDialog("仅GM有效,已产卵");
}

void MainDialog::GMButtonPropsList(const std::string& /*param*/) {
    if (!GmEnabled()) return;
    GameUi::CreateDialog(Constant::GMPropsListDialog);
}

void MainDialog::GMButtonPassLevel(const std::string& /*param*/) {
    if (!GmEnabled()) return;
    // Starting and ending the battle are nested requests: the end is sent only after the start has
    // succeeded, and a non-zero code from either stops the chain without a tip.
    ApiHelper::StartBattle(UserModel::Instance().mChapterID, [](int code, const BattleChapterData*) {
        if (code != 0) return;
        ApiHelper::EndBattle(true, 1, [](int endCode, const GoodsList*) {
            if (endCode != 0) return;
            // The id is read after the win and taken back by one, on the footing that winning has
            // moved the model to the next chapter: after clearing chapter 5 the id is 6, and 5 is
            // named. An unknown chapter leaves the name empty.
            const Static_Chapter_t* passed =
                StaticDataInterface::Chapter.GetChapter(UserModel::Instance().mChapterID - 1);
            GameUi::AddTipDialog("通关" + (passed ? passed->Name : std::string()) + ",仅GM有效");
            MessageManager& bus = MessageManager::Instance();
            // Sent only once the battle has ended successfully, so listeners refresh against the
            // new chapter.
            bus.EmitMessage(Constant::MSG_NOTIFY_REFRESHUNLOCKSTATE);
            bus.EmitMessage(Constant::MSG_NOTIFY_REFRESH_STATUE);
        });
    });
}

void MainDialog::EntryMainScene() {
    StartGame();
}

void MainDialog::ReceiveMantisFllGold() {
    ApiHelper::ReceiveMantisFllGold();
}

void MainDialog::StartGame() {
    // The first delayed dialog and the gold claim wait for kFirstDelayDialogTime instead of
    // running during the start. The callback uses no member of the dialog.
    StartSchedulerOnce(
        [] {
            if (RunningManager* running = RunningManager::Instance()) running->OpenDelayDialog();
            ApiHelper::ReceiveMantisFllGold();
        },
        kFirstDelayDialogTime);
    StartScheduler([this] { Tick(); }, kTickTime, -1);
    // MSG_NOTIFY_REFRESH_CHAPTER reports later progress only, so the buttons are brought up to
    // date once at the start.
    UpdateUnlockFunction();
}

void MainDialog::Tick() {
    const int eggs = static_cast<int>(UserModel::Instance().mWareHouseEggInfos.size());
    // Full means at or above the unlocked count: with 5 unlocked, the mark shows at 5 eggs and
    // also at 6, should the store ever hold more.
    SetShown(mBreedWareIsMaxObj, eggs >= GameFunction::GetUnlockAutoBreedCount());
    if (engine::Text* count = mAutoBreedEggCountTxt.Get()) {
        count->text = std::to_string(eggs);
        // The whole group disappears at zero, so the player sees no counter reading "0"; the text
        // is updated even then.
        if (engine::GameObject* group = count->GetGameObject()->GetParent()) group->SetActive(eggs != 0);
    }
    // Asked again on every tick, so a delayed dialog that could not open earlier gets another
    // chance.
    if (RunningManager* running = RunningManager::Instance()) running->OpenDelayDialog();
}

void MainDialog::UpdateUnlockFunction() {
    // Sets both states and does not merely reveal: a feature whose condition no longer holds is
    // hidden again by the same call.
    SetShown(mSiginButton, GameFunction::IsUnlockSign());
    SetShown(mOnhookButton, GameFunction::IsUnlockOnHook());
    SetShown(mDailyTaskButton, GameFunction::IsUnlockDailyTask());
    SetShown(mAchievemnetObj, GameFunction::IsUnlockAchievement());
    SetShown(mQuickSellObj, GameFunction::IsUnlockQuickSell());
}

void MainDialog::RefreshInTreeMantisCount() {
    engine::Text* text = mMantisInTreeTxt.Get();
    if (!text) return;
    // Mantises in the tree against the holes available, for example "4/10".
    text->text = std::to_string(GameFunction::GetInTreeMantis().size()) + "/" +
                 std::to_string(GameFunction::GetTreeHoleSlotNumber());
}

void MainDialog::PinInTreeCount() {
    engine::Text* text = mMantisInTreeTxt.Get();
    engine::GameObject* tree = mMantisInTreeWorldTran.Get();
    engine::Camera* camera = engine::Camera::Main();
    // The counter keeps its place from the template if the text, the tree or the camera is
    // missing.
    if (!text || !tree || !camera) return;
    engine::GameObject* group = text->GetGameObject()->GetParent();
    engine::RectTransform* rect = group ? engine::RectTransform::Of(group) : nullptr;
    if (!rect) return;
    // The position goes from the world to the canvas, and then to an anchor within the group's
    // parent. It is computed once, from Start, so the counter does not follow later camera
    // movement.
    const engine::Vector2 canvas = camera->WorldToCanvas(tree->GetWorldPosition());
    rect->SetAnchoredPosition(UiPlacement::AnchoredAt(group->GetParent(), canvas));
}

bool MainDialog::EggPointInDialog(int index, bool isWorld, engine::Vector3& out) const {
    // The range is checked because the index comes from an egg's slot number; an index out of
    // range and an empty handle are treated alike, with a warning.
    engine::GameObject* point =
        index >= 0 && index < static_cast<int>(mEggPoints.size()) ? mEggPoints[index].Get() : nullptr;
    if (!point) {
        Log::Warning("MainDialog: no egg point " + std::to_string(index));
        return false;
    }
    engine::Vector2 canvas = UiPlacement::CanvasCenterOf(point);
    // Nests live in the farm's world and have to pass through the camera, while the warehouse icon
    // is already on the canvas and keeps the centre computed above.
    if (isWorld) {
        engine::Camera* camera = engine::Camera::Main();
        if (!camera) return false;
        canvas = camera->WorldToCanvas(point->GetWorldPosition());
    }
    // The flying egg becomes a child of this dialog, so the point is expressed relative to the
    // dialog and can be used directly as a local position.
    const engine::Vector2 local = UiPlacement::AnchoredAt(GetGameObject(), canvas);
    out = {local.x, local.y, 0};
    return true;
}

void MainDialog::PlayEggFlyWareHorse(const MantisEggInfo& eggInfo) {
    engine::Vector3 end, start;
    // Index 0 is the warehouse icon, hence the shift by one: an egg from slot 0 starts at point 1.
    // Both ends are resolved before anything is instantiated, so a missing point leaves no stray
    // egg behind.
    if (!EggPointInDialog(0, false, end) || !EggPointInDialog(eggInfo.slotIndex + 1, true, start)) return;
    engine::GameObject* egg = engine::Template::Instantiate(mFlyEggObj, GetGameObject()).root;
    if (!egg) return;
    egg->GetTransform().localScale = {1, 1, 1};
    egg->GetTransform().localPosition = start;
    FlyEggWidget* widget = egg->GetComponent<FlyEggWidget>();
    // An egg without the widget still flies; it merely lacks its own look and animation.
    if (widget) widget->InitEgg(eggInfo);
    engine::Vector3 risen = start;
    risen.y += kEggRiseHeight;
    // The callbacks fire later in the sequence, when the egg may already be destroyed, so they
    // hold handles and test them.
    engine::Handle<FlyEggWidget> look(widget);
    engine::Handle<engine::GameObject> flying(egg);
    engine::SequencePtr seq = engine::Tweens::NewSequence();
    // Join runs alongside the step appended before it. The egg rises while it grows, plays its
    // animation, waits, then flies to the warehouse while it returns to scale 1, and is destroyed
    // at the end. The whole takes kEggRiseTime + kEggShowTime + kEggFlyTime.
    seq->Append(engine::Tweens::Scale(egg, kEggRiseScale, kEggRiseTime));
    seq->Join(engine::Tweens::LocalMove(egg, risen, kEggRiseTime));
    seq->AppendCallback([look] {
        if (look) look->PlayAnim();
    });
    seq->AppendInterval(kEggShowTime);
    seq->Append(engine::Tweens::LocalMove(egg, end, kEggFlyTime));
    seq->Join(engine::Tweens::Scale(egg, 1.0f, kEggFlyTime));
    seq->AppendCallback([flying] {
        if (flying) engine::World::Instance().Destroy(flying.Get());
    });
    seq->SetTarget(egg);
    // The sequence is moved into the list, so this has to stay the last use of seq. Several eggs
    // may be in flight at once, each with its own entry.
    mSeqs.push_back(std::move(seq));
}

void MainDialog::ShowGmButtons() {
    const bool isShow = GmEnabled();
    for (const auto& button : {mGMPassLevelButton, mGMPropsListButton, mGmBossButton}) {
        engine::CanvasGroup* group = button.Get();
        if (!group) continue;
        group->GetGameObject()->SetActive(isShow);
        // Zero alpha keeps the buttons out of sight even where the setting has made them active,
        // so testers have to know where they are.
        group->alpha = 0;
    }
}

void MainDialog::ShowHeroLayout(bool isHero) {
    // The two layouts get opposite values, so a single message is enough to swap them.
    SetShown(mHeroManitsSceneObj, isHero);
    SetShown(mNormalMantisSceneObj, !isHero);
}

void MainDialog::CloseBattleMantisMsg() {
    DialogManager* dialogs = DialogManager::Instance();
    // The dialog is looked up first, so the destroy request is made only for one that is open.
    if (dialogs && dialogs->GetDialog(Constant::BattleMantisMsgDialog))
        dialogs->DestroyDialog(Constant::BattleMantisMsgDialog);
}
