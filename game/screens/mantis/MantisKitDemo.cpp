/*
 * Builds a scene that shows the mantis display components side by side, with buttons that open the
 * related dialogs. Build creates the managers, the camera, the canvas and the demo component;
 * Start then loads the tables, fills the user model with sample progress and draws one panel after
 * another. The panel builders share the canvas handle and lay their rows out with Column and
 * Place. Tables must be loaded before the model is prepared, and the model before the panels are
 * drawn, because the displays depend on species data and on what the player has collected.
 */
#include "screens/mantis/MantisKitDemo.h"

#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/DialogManager.h"
#include "framework/GameSettings.h"
#include "framework/LoadingComponent.h"
#include "framework/Log.h"
#include "framework/StartHooks.h"
#include "framework/widgets/DemoUi.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/UserModel.h"
#include "screens/kit/HeroMantisSkillItem.h"
#include "screens/kit/MantisSpineRoot.h"
#include "screens/kit/MantisUIRoot.h"
#include "screens/kit/SkillItemUI.h"
#include "screens/main/GoodsItem.h"
#include "screens/main/GoodsItemInfoDialog.h"
#include "screens/main/GoodsReward.h"
#include "screens/main/TextTipDialog.h"

using engine::GameObject;
using engine::Vector2;

namespace {

constexpr const char* kWorldMantis = "UI/MantisKitDemo/WorldMantis.prefab";
constexpr float kCameraSize = 9;
constexpr Vector2 kWorldMantisAt{360, -660};  // canvas point, in the popup panel's free corner
constexpr const char* kTalent = "T1001";

// A titled panel.
GameObject* Panel(GameObject* canvas, const std::string& title, Vector2 position, Vector2 size) {
    // The title sits 20 units below the top edge: a panel 360 high puts it at y = 160 from the
    // centre. The backdrop is no raycast target, so it does not take pointer hits meant for the
    // controls on the panel.
    GameObject* panel = DemoUi::Box(canvas, title, position, size);
    auto* back = panel->AddComponent<engine::Image>();
    back->color = {0.16f, 0.2f, 0.15f, 1};
    back->raycastTarget = false;
    DemoUi::Label(panel, "Title", {0, size.y / 2 - 20}, {size.x, 36}, title, 26)->color = {0.85f, 0.9f, 0.75f,
                                                                                           1};
    return panel;
}

// The T on the root of a template placed at a point of the parent, scaled.
template <typename T>
T* Place(GameObject* parent, const std::string& key, Vector2 position, float scale) {
    // Gives null both when the template yields no root and when the root carries no T, so callers
    // test the result. In the second case the object has already been placed and stays under the
    // parent.
    GameObject* root = engine::Template::Instantiate(key, parent).root;
    if (!root) return nullptr;
    if (auto* rect = engine::RectTransform::Of(root)) rect->SetAnchoredPosition(position);
    root->GetTransform().localScale = {scale, scale, 1};
    return root->GetComponent<T>();
}

// Spreads count items evenly around x = 0. Six items at a spacing of 175 run from (0 - 2.5) * 175
// = -437.5 to 437.5. The cast to float comes before the halving, as integer division would turn
// 2.5 into 2 and push the row off centre.
float Column(int index, int count, float spacing) {
    return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * spacing;
}

GoodsInfo Goods(GoodsType type, const std::string& id, int64_t count = 1) {
    GoodsInfo goods;
    goods.type = type;
    goods.ID = id;
    goods.count = count;
    // A hero mantis also carries its own info record with the same id; for other kinds that member
    // stays as GoodsInfo leaves it.
    if (type == GoodsType::HeroMantis) {
        HeroMantisBaseInfo hero;
        hero.ID = id;
        goods.heroMantisInfo = hero;
    }
    return goods;
}

}  // namespace

void MantisKitDemo::Build(engine::Scene& scene) {
    // The kept managers bring the interface root, its dialogs and the guide root, as at start.
    StartHooks::Instance().BuildKeptManagers(scene);
    scene.CreateObject("Main Camera")->AddComponent<engine::Camera>()->orthographicSize = kCameraSize;
    GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>()->sortingOrder = -10;  // below the dialogs
    auto* demo = scene.CreateObject("MantisKitDemo")->AddComponent<MantisKitDemo>();
    // Has to be set before Start runs, since the panel builders hang their panels on this handle.
    demo->mCanvas = canvas;
    DemoUi::Label(canvas, "Heading", {0, 910}, {900, 70}, "螳螂展示", 46);
    if (GameObject* world = engine::Template::Instantiate(kWorldMantis, nullptr).root)
        demo->mWorldMantis = world;
}

void MantisKitDemo::Start() {
    CustomBehaviour::Start();
    // The interface root comes up with the loading screen shown; the gallery needs no enter button.
    if (LoadingComponent* loading = LoadingComponent::Instance()) loading->Hide();
    // Without the tables there is no species or goods data to show, so a failure is logged and the
    // gallery stops at what Build made, with no panels or buttons.
    if (const std::optional<std::string> tablesError = StartHooks::Instance().LoadStaticData()) {
        Log::Error(*tablesError);
        return;
    }
    // No ad network here: the prompts' ads are simulated and pay at once.
    GameSettings::Instance().AdShowType = Vorn::Settings::AD_SHOW_TYPE::Simulation;
    // Precedes the builders because the captions promise a collected species and an uncollected
    // one, and only these records make the difference.
    PrepareModel();
    BuildSkeletons();
    BuildPortraits();
    BuildTalentIcons();
    BuildRewardCells();
    BuildPopupButtons();
    PlaceWorldMantis();
}

// A new game that has collected the first species, made the claw specimen of the second and owns a
// few mantises for the quick sale and the statue shards of two grades.
void MantisKitDemo::PrepareModel() {
    UserModel& model = UserModel::Instance();
    // Init runs first so that the entries below are added to a fresh model.
    model.Init();
    model.mSampleMantisTypeIDs.push_back("Mantis1");
    model.mSpecimenInfos["Mantis2"] = {MantisPartType::Claw};
    // The repeated id is intended: three separate grants give two mantises of the first species
    // and one of the second.
    for (const char* species : {"Mantis1", "Mantis1", "Mantis2"})
        ApiHelper::AddMyMantisByReward(species, MantisPlace::Breed);
    model.mProps["Shard_3_1"] = 1;
    model.mProps["Shard_1_2"] = 1;
}

void MantisKitDemo::BuildSkeletons() {
    GameObject* panel = Panel(mCanvas.Get(), "骨骼螳螂", {0, 690}, {1060, 360});
    const char* const species[] = {"Mantis1", "Mantis4", "Mantis7", "Mantis10", "Mantis13", "Mantis16"};
    // The bound, the array length and the count given to Column must stay equal. Positions come
    // from i, so a view that could not be made leaves a gap and the others do not shift.
    for (int i = 0; i < 6; ++i) {
        auto* view = Place<MantisSpineRoot>(panel, "UI/Mantis/MantisSpineRoot.prefab",
                                            {Column(i, 6, 175), -20}, 0.55f);
        if (!view) continue;
        std::optional<MantisBaseInfo> record = GameFunction::GetRewardMantisInfo(species[i], -1);
        if (record && i == 2) record->moltTimes = 1;  // molted: shows its wings
        // The record is a local of this pass, so the pointer is valid only until the pass ends. A
        // species with no record is still drawn, with a null pointer in its place.
        view->SetMantis(species[i], record ? &*record : nullptr);
        // Only the last view is mirrored, after its mantis has been set.
        if (i == 5) view->SetOpposite(-1);
    }
}

void MantisKitDemo::BuildPortraits() {
    GameObject* panel = Panel(mCanvas.Get(), "立绘", {0, 330}, {1060, 320});
    const char* const captions[] = {"已收集", "未收集", "只做了爪", "闪光"};
    // The first two portraits are drawn as whole species, Mantis1 being in the collected list and
    // Mantis3 not. The other two use the specimen calls on Mantis2, for which PrepareModel
    // recorded just the claw; they differ only in that the last one flashes.
    for (int i = 0; i < 4; ++i) {
        auto* portrait =
            Place<MantisUIRoot>(panel, "UI/Mantis/MantisUIRoot.prefab", {Column(i, 4, 262), -10}, 0.45f);
        // The caption is made before the null test, so it appears even where the portrait could
        // not be created.
        DemoUi::Label(panel, std::string("Caption") + captions[i], {Column(i, 4, 262), -135}, {240, 32},
                      captions[i], 24);
        if (!portrait) continue;
        if (i < 2) {
            const char* species = i == 0 ? "Mantis1" : "Mantis3";
            portrait->SetMantiParts(species, nullptr);
            portrait->SetMantisLight(species);
            continue;
        }
        portrait->SetMantisSpecimentParts("Mantis2", -1);
        portrait->SetMantisSpecimentLightOrMark("Mantis2");
        if (i == 3) mFlashingPortrait = portrait;
    }
    StartScheduler(
        [this] {
            // The handle is resolved on each run rather than once, so the flash is skipped when
            // there is no portrait, as when the fourth one was not created.
            if (MantisUIRoot* portrait = mFlashingPortrait.Get())
                portrait->SetMantisSpecimentOnePartDoLight(MantisPartType::Head);
        },
        kFlashInterval, -1);
}

void MantisKitDemo::BuildTalentIcons() {
    GameObject* panel = Panel(mCanvas.Get(), "天赋", {0, 40}, {1060, 230});
    constexpr int kIcons = 9;
    // Slots 0 to 4 show levels 1 to 5, slot 5 the null state, slot 6 the unlock state, slot 7 a
    // chooser and slot 8 the hero skill. Changing kIcons moves the hero slot, because it is found
    // as kIcons - 1 while the rest are fixed numbers.
    for (int i = 0; i < kIcons; ++i) {
        const Vector2 at{Column(i, kIcons, 115), -15};
        // Handled before the others because it uses a different template and component type.
        if (i == kIcons - 1) {
            if (auto* hero =
                    Place<HeroMantisSkillItem>(panel, "UI/Mantis/HeroMantisSkillItem.prefab", at, 0.8f))
                hero->Init("T3001", true);
            continue;
        }
        auto* icon = Place<SkillItemUI>(panel, "UI/Mantis/SkillItemUI.prefab", at, 0.8f);
        if (!icon) continue;
        if (i < 5) icon->Init(kTalent, i + 1, true);  // levels 1 to 5
        if (i == 5) icon->SetNullState();
        if (i == 6) {
            // Init gives the icon its talent first, then the state is applied over it.
            icon->Init(kTalent, 1, true);
            icon->SetUnlockState();
        }
        if (i == 7) {
            // The third argument is a callback here, not the bool the other icons pass, and this
            // one does nothing when called.
            icon->Init("T1002", 2, SkillItemUI::ChooseCallBack([](const std::string&, int) {
                       }));  // a chooser, newly gained
            icon->SetNewGet(true);
        }
    }
}

void MantisKitDemo::BuildRewardCells() {
    GameObject* panel = Panel(mCanvas.Get(), "奖励", {0, -200}, {1060, 220});
    const GoodsInfo goods[] = {
        Goods(GoodsType::Props, "Gold", 12000),      Goods(GoodsType::Props, "TimeGold_30", 2),
        Goods(GoodsType::Props, "HeroSui_H1001", 5), Goods(GoodsType::MantisPart, "Head_1"),
        Goods(GoodsType::Mantis, "Mantis8"),         Goods(GoodsType::HeroMantis, "H1001")};
    // Counts the six goods cells plus the reward cell that ends the row, so both kinds share one
    // spacing: x runs from -435 to 435.
    constexpr int kCells = 7;
    for (int i = 0; i < 6; ++i)
        if (auto* cell =
                Place<GoodsItem>(panel, "UI/Main/GoodsItem.prefab", {Column(i, kCells, 145), -15}, 1))
            cell->Init(goods[i], true);
    if (auto* reward =
            Place<GoodsReward>(panel, "UI/Main/GoodsReward.prefab", {Column(6, kCells, 145), -15}, 0.8f))
        reward->Init(Goods(GoodsType::Mantis, "Mantis12"), true);
}

std::vector<MantisKitDemo::Popup> MantisKitDemo::Popups() const {
    const GoodsList rewards{Goods(GoodsType::Props, "Gold", 5000), Goods(GoodsType::Props, "Diamond", 30),
                            Goods(GoodsType::Props, "SkipTime", 2)};
    // The id is wrapped in std::string because dialogs ask for a parameter by type, as in
    // GetParameter<std::string>, and a bare const char* would be stored as another type.
    const auto prop = [](const char* id, GoodsType type) {
        return DialogParameters{{"propID", std::string(id)}, {"goodType", type}};
    };
    const auto offer = [](AdTipType type) {
        return DialogParameters{
            {"adTipType", type},
            {"callBack", std::function<void()>([] { GameUi::AddTipDialog("奖励已发放"); })}};
    };
    // The order here is the order on screen: four to a row, left to right and then down. An entry
    // needs no other code, since BuildPopupButtons works from this list alone.
    return {
        {"天赋说明", Constant::SkillMsgDialog, {{"skillID", std::string(kTalent)}, {"lv", 3}}},
        {"主动技能", Constant::MainSkillMsgDialog, {{"skillID", std::string("T3001")}}},
        {"金币不足", Constant::PropNoEnoughDialog, {{"propID", std::string("Gold")}}},
        {"同茧双生", Constant::AdTipOpenDialog, offer(AdTipType::Twin)},
        {"必定继承", Constant::AdTipOpenDialog, offer(AdTipType::Surely)},
        {"稳定进化", Constant::AdTipOpenDialog, offer(AdTipType::Formula)},
        {"快速制作", Constant::CommonAdPopDialog, {{"slotIndex", 1}}},
        {"奖励列表", Constant::ShowRewardPropsDialog, {{"goodlist", rewards}}},
        {"文字提示", TextTipDialog::kTemplate, {{"Tip", std::string("这是一条文字提示。")}}},
        {"道具信息", GoodsItemInfoDialog::kTemplate, {{"goodsInfo", Goods(GoodsType::Props, "Diamond")}}},
        {"一键放生", Constant::QuickSellDialog, {}},
        {"繁育区已满", Constant::SellMantisTipDialog, {}},
        {"资质说明", Constant::QualificationDescriptionDialog, {}},
        {"职业说明", Constant::MantisCarrerDialog, {}},
        {"稳定繁育", Constant::StableBreedMsgDialog, {}},
        {"螳螂雕像", Constant::MantisStatusMsgDialog, {}},
        {"道具详情", Constant::PropMsgDialog, prop("TimeGold_30", GoodsType::Props)},
        {"部位详情", Constant::PropMsgDialog, prop("Head_1", GoodsType::MantisPart)},
    };
}

void MantisKitDemo::BuildPopupButtons() {
    GameObject* panel = Panel(mCanvas.Get(), "弹窗", {-170, -600}, {720, 540});
    const std::vector<Popup> popups = Popups();
    constexpr int kPerRow = 4;
    for (size_t i = 0; i < popups.size(); ++i) {
        // Entry 17, the last of the 18, gets row 4 and column 1, so x = (1 - 1.5) * 172 = -86 and
        // y = 185 - 4 * 92 = -183. A sixth row would be centred at -275, beyond the panel's lower
        // edge at -270, so the grid holds 20 buttons.
        const int row = static_cast<int>(i) / kPerRow;
        const int column = static_cast<int>(i) % kPerRow;
        GameObject* button = DemoUi::Box(panel, popups[i].caption,
                                         {Column(column, kPerRow, 172), 185 - row * 92.0f}, {160, 76});
        button->AddComponent<engine::Image>()->sprite = "UI/Common/btn_ok.svg";
        DemoUi::Label(button, "Label", {0, 0}, {160, 76}, popups[i].caption, 28)->color = {1, 1, 1, 1};
        const auto parameters = std::make_shared<DialogParameters>(popups[i].parameters);
        // Path and parameters are captured by value because the popups vector is gone once this
        // method returns, while the buttons stay.
        button->AddComponent<engine::Button>()->SetHandler(
            [path = popups[i].path, parameters](const std::string&) {
                // Every press hands the dialog a fresh copy of the parameters, so a change made by
                // one opening cannot show up in the next.
                if (DialogManager* dialogs = DialogManager::Instance())
                    dialogs->CreateDialog(path, std::make_shared<DialogParameters>(*parameters));
            });
    }
    DemoUi::Label(mCanvas.Get(), "WorldCaption", {kWorldMantisAt.x, kWorldMantisAt.y - 200}, {300, 36},
                  "世界骨骼", 26);
}

// The world mantis stands under the camera, in the corner the panels leave free.
void MantisKitDemo::PlaceWorldMantis() {
    GameObject* world = engine::Template::Instantiate(kWorldMantis, nullptr).root;
    engine::Camera* camera = engine::Camera::Main();
    // The camera is needed to turn the canvas point into a world position, so without it the
    // mantis is not moved.
    if (!world || !camera) return;
    mWorldMantis = world;
    // Canvas points run from the top-left corner, y down; the panels are placed from the centre.
    const Vector2 point{engine::Canvas::kWidth / 2 + kWorldMantisAt.x,
                        engine::Canvas::kHeight / 2 - kWorldMantisAt.y};
    // For (360, -660) the point is 360 right of the canvas centre and, as y is subtracted, 660
    // below it. The object was created without a parent, so its local position is its world
    // position.
    world->GetTransform().localPosition = camera->CanvasToWorld(point);
}
