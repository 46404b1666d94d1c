/*
 * Builds a gallery scene and keeps its widgets moving without a player. Build creates the camera,
 * canvas and panels and stores the widgets to be driven in the WidgetDemo component; Start uses
 * those members to fill the lists, set up the tabs and schedule Show, so Build has to set them
 * before Start runs. From then on Show triggers one-off actions in turn, while Update moves the
 * lists, progress bar and joystick from one shared clock. WidgetDemoList supplies the two
 * recycling lists with cells and relabels a cell when it is to show another entry.
 */
#include "framework/widgets/WidgetDemo.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/ProgressBarComponent.h"
#include "framework/widgets/Blink.h"
#include "framework/widgets/ButtonLongPress.h"
#include "framework/widgets/DebugInfo.h"
#include "framework/widgets/DemoUi.h"
#include "framework/widgets/DirectionArrow.h"
#include "framework/widgets/FlutterCtrl.h"
#include "framework/widgets/FrameAnimationComponent.h"
#include "framework/widgets/JoystickController.h"
#include "framework/widgets/NumberComponent.h"
#include "framework/widgets/RadarChart.h"
#include "framework/widgets/RadarChartCtrl.h"
#include "framework/widgets/RandomMoveCtrl.h"
#include "framework/widgets/ReuseScrollRectCtrl.h"
#include "framework/widgets/ShakeComponent.h"
#include "framework/widgets/ShowRewardComponent.h"
#include "framework/widgets/TabWidgetController.h"
#include "framework/widgets/WaveLightCtrl.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

constexpr const char* kArt = "UI/WidgetDemo/";

std::string Art(const char* name) {
    return std::string(kArt) + name;
}

engine::Image* Picture(GameObject* parent, const std::string& name, Vector2 position, Vector2 size,
                       Color color, const std::string& sprite = {}) {
    auto* image = DemoUi::Box(parent, name, position, size)->AddComponent<engine::Image>();
    image->color = color;
    image->sprite = sprite;
    // Off by default so that decoration does not catch the pointer; the scroll views and the
    // long-press button turn it back on.
    image->raycastTarget = false;
    return image;
}

// A titled panel.
GameObject* Panel(GameObject* canvas, const std::string& title, Vector2 position, Vector2 size) {
    GameObject* panel = Picture(canvas, title, position, size, {0.13f, 0.17f, 0.2f, 1})->GetGameObject();
    // The title's centre lies 22 units below the top edge and its box is 40 high, so 2 units stay
    // free above it whatever the panel's height.
    DemoUi::Label(panel, "Title", {0, size.y / 2 - 22}, {size.x, 40}, title, 26)->color = {0.75f, 0.85f, 0.9f,
                                                                                           1};
    return panel;
}

// A scroll view on one axis with a content panel whose origin is its top-left corner.
engine::ScrollRect* ScrollView(GameObject* parent, Vector2 position, Vector2 size, bool vertical) {
    GameObject* view = Picture(parent, "List", position, size, {0.08f, 0.1f, 0.12f, 1})->GetGameObject();
    // The view itself has to catch the pointer for dragging, since the cells made by Picture do
    // not.
    view->GetComponent<engine::Image>()->raycastTarget = true;
    // Cuts off cells that reach past the edge of the view.
    view->AddComponent<engine::Mask>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = !vertical;
    scroll->vertical = vertical;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    GameObject* content = engine::CreateUiObject(view, "Content");
    auto* rect = engine::RectTransform::Of(content);
    // A vertical list's content hangs from the top; a horizontal one is a line through the middle.
    rect->SetAnchors(vertical ? Vector2{0, 1} : Vector2{0, 0.5f},
                     vertical ? Vector2{1, 1} : Vector2{0, 0.5f});
    // The pivot sits at the anchor's starting corner or edge, so an anchored position of zero
    // lines the content up with the start of the view.
    rect->pivot = vertical ? Vector2{0, 1} : Vector2{0, 0.5f};
    // With the vertical anchors spanning x from 0 to 1, a zero delta means the full width of the
    // view and no height yet. The horizontal content starts with no size on either axis.
    rect->sizeDelta = {0, 0};
    scroll->content = rect;
    return scroll;
}

}  // namespace

WidgetDemoList::WidgetDemoList(GameObject* content, Vector2 size, Vector2 gap, int count, int perLine)
    : mContent(content), mSize(size), mGap(gap), mCount(count), mPerLine(perLine) {}

// Makes count cells, each with an icon and an empty label, and returns them in order. They are
// also appended to mCells, whose positions are the item indices that UpdateItem takes. If the
// content object is gone, the result is empty.
std::vector<GameObject*> WidgetDemoList::CreateUIItems(int count) {
    std::vector<GameObject*> made;
    for (int i = 0; i < count && mContent; ++i) {
        GameObject* cell =
            Picture(mContent.Get(), "Cell", {}, mSize, {0.3f, 0.45f, 0.3f, 1})->GetGameObject();
        // The icon's centre is 30 units in from the left edge, so a 40-unit icon keeps a 10-unit
        // margin at any cell width.
        Picture(cell, "Icon", {-mSize.x / 2 + 30, 0}, {40, 40}, {1, 1, 1, 1}, Art("mantis.svg"));
        DemoUi::Label(cell, "Index", {15, 0}, {mSize.x - 50, mSize.y}, "", 28);
        mCells.emplace_back(cell);
        made.push_back(cell);
    }
    return made;
}

// Shows entry dataIndex in an existing cell. itemIndex is the cell's place in creation order and
// must be below the number of cells made; a cell that has since been destroyed is skipped.
void WidgetDemoList::UpdateItem(int itemIndex, int dataIndex) {
    GameObject* cell = mCells[static_cast<size_t>(itemIndex)].Get();
    if (!cell) return;
    std::string text = "#";
    text += std::to_string(dataIndex);
    // Looks the label up by the child name that CreateUIItems gives it, so the two names must stay
    // the same.
    cell->Find("Index")->GetComponent<engine::Text>()->text = text;
    // Green steps through 0.3, 0.45 and 0.6 by entry, not by cell: entry 7 gives 7 % 3 = 1 and so
    // 0.45. A reused cell therefore changes colour with its entry.
    const float shade = 0.3f + 0.15f * static_cast<float>(dataIndex % 3);
    cell->GetComponent<engine::Image>()->color = {0.25f, shade, 0.3f, 1};
}

void WidgetDemo::Build(engine::Scene& scene) {
    scene.CreateObject("Main Camera")->AddComponent<engine::Camera>();
    GameObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    Picture(canvas, "Background", {}, {1080, 1920}, {0.06f, 0.08f, 0.1f, 1});
    // The demo component lives on the canvas object, and the lines below fill in its members as
    // the widgets are made.
    auto* demo = canvas->AddComponent<WidgetDemo>();
    DemoUi::Label(canvas, "Heading", {-140, 900}, {760, 70}, "Widget gallery", 44);
    canvas->AddComponent<DebugInfo>();
    auto* fps = DemoUi::Label(canvas, "Fps", {400, 900}, {240, 60}, "FPS", 28);
    fps->color = {0.6f, 1, 0.6f, 1};
    canvas->GetComponent<DebugInfo>()->mFps = fps;

    // The recycling grid over 10,000 entries and the recycling row.
    GameObject* lists = Panel(canvas, "Recycling list: 10,000 entries", {-265, 480}, {510, 720});
    // The view is 480 wide, which holds the two 220-unit cells per line and their 10-unit gap, 450
    // in all.
    demo->mGridView = ScrollView(lists, {0, -20}, {480, 640}, true);
    demo->mGrid = demo->mGridView->GetGameObject()->AddComponent<ReuseScrollRectCtrl>();
    GameObject* rowPanel = Panel(canvas, "Recycling row", {0, 20}, {1040, 170});
    demo->mRowView = ScrollView(rowPanel, {0, -18}, {1000, 110}, false);
    demo->mRow = demo->mRowView->GetGameObject()->AddComponent<ReuseScrollRectCtrl>();

    // The radar chart, inside a panel that shakes now and then.
    GameObject* radarPanel = Panel(canvas, "Radar chart + shake", {265, 560}, {510, 560});
    GameObject* radarHolder = DemoUi::Box(radarPanel, "Holder", {0, -20}, {400, 400});
    // The web is a plain hexagon behind the data chart. Both have six sides and radius 170, half
    // of their 340-unit boxes, so their corners line up.
    auto* web = DemoUi::Box(radarHolder, "Web", {}, {340, 340})->AddComponent<RadarChart>();
    web->m_SideCount = 6;
    web->m_Radius = 170;
    web->m_ShowOutline = true;
    web->m_OutlineData = {3, {0.6f, 0.7f, 0.8f, 1}};
    web->color = {0.2f, 0.26f, 0.32f, 1};
    web->raycastTarget = false;
    // The web has no controller, so it is set up by this direct call; the second chart gets a
    // RadarChartCtrl instead.
    web->SetRadarChart();
    auto* radar = DemoUi::Box(radarHolder, "Radar", {}, {340, 340})->AddComponent<RadarChart>();
    radar->m_SideCount = 6;
    radar->m_Radius = 170;
    radar->m_ShowOutline = true;
    radar->m_OutlineData = {6, {1, 0.8f, 0.2f, 1}};
    radar->color = {0.35f, 0.75f, 0.95f, 0.85f};
    radar->raycastTarget = false;
    radar->GetGameObject()->AddComponent<RadarChartCtrl>()->radarChart = radar;
    // Attached to the holder, the parent of both charts, and not to the panel, which also carries
    // the title.
    demo->mShake = radarHolder->AddComponent<ShakeComponent>();
    demo->mShake->shakeAmount = 12;

    // Counters the reward icons fly to, and the wanderer's area.
    GameObject* hud = Panel(canvas, "Rewards fly to the counters", {265, 200}, {510, 160});
    // The three counter objects are kept because the reward layer below uses them as the end
    // points of its flying icons.
    GameObject* goldCounter =
        Picture(hud, "GoldCounter", {-150, -20}, {60, 60}, {1, 1, 1, 1}, Art("coin.svg"))->GetGameObject();
    GameObject* diamondCounter =
        Picture(hud, "DiamondCounter", {0, -20}, {60, 60}, {1, 1, 1, 1}, Art("diamond.svg"))->GetGameObject();
    GameObject* expCounter =
        Picture(hud, "ExpCounter", {150, -20}, {60, 60}, {1, 1, 1, 1}, Art("exp.svg"))->GetGameObject();
    demo->mNumber = DemoUi::Label(hud, "Gold", {-60, -20}, {120, 50}, "0", 30)
                        ->GetGameObject()
                        ->AddComponent<NumberComponent>();

    // Joystick with its arrow, long press, tabs, progress bar.
    GameObject* input = Panel(canvas, "Joystick + arrow", {-265, -330}, {510, 460});
    // An alpha of 0 makes this 380-unit area invisible; what shows is the ring, knob and arrow
    // inside it.
    GameObject* joy = Picture(input, "Joystick", {0, -20}, {380, 380}, {1, 1, 1, 0})->GetGameObject();
    auto* base = Picture(joy, "Base", {}, {260, 260}, {1, 1, 1, 1}, Art("ring.svg"));
    auto* knob = Picture(base->GetGameObject(), "Handle", {}, {100, 100}, {1, 1, 1, 1}, Art("knob.svg"));
    Picture(base->GetGameObject(), "Arrow", {}, {120, 40}, {1, 1, 1, 1}, Art("arrow.svg"))
        ->GetGameObject()
        ->AddComponent<DirectionArrow>();
    demo->mJoystick = joy->AddComponent<JoystickController>();
    demo->mJoystick->handle = engine::RectTransform::Of(knob->GetGameObject());
    demo->mJoystick->backGround = engine::RectTransform::Of(base->GetGameObject());
    demo->mJoystick->dynamic = false;

    GameObject* controls = Panel(canvas, "Tabs, long press, progress", {265, -330}, {510, 460});
    GameObject* tabRow = DemoUi::Box(controls, "Tabs", {0, 140}, {460, 70});
    demo->mTabs = tabRow->AddComponent<TabWidgetController>();
    // With both sprites set, RefreshButton swaps the background picture and does not fade
    // unselected tabs out.
    demo->mTabs->mSelectSprites = Art("tab_on.svg");
    demo->mTabs->mNormalSprite = Art("tab_off.svg");
    for (int i = 0; i < 3; ++i) {
        const std::string number = std::to_string(i + 1);
        // Centres at -150, 0 and 150 with a width of 140 leave 10 units between tabs.
        auto* tab =
            Picture(tabRow, std::string("Tab").append(number), {-150.0f + 150.0f * static_cast<float>(i), 0},
                    {140, 64}, {1, 1, 1, 1}, Art("tab_off.svg"));
        // The place in this list is the tab's index, so the tab labelled "Tab 1" is index 0.
        demo->mTabs->mButtonBgs.emplace_back(tab);
        // These labels are not added to mButtonTexts, so their text stays the same whichever tab
        // is selected.
        DemoUi::Label(tab->GetGameObject(), "Text", {}, {140, 64}, std::string("Tab ").append(number), 28);
    }
    auto* press = Picture(controls, "LongPress", {0, 20}, {300, 90}, {0.8f, 0.45f, 0.2f, 1});
    // Picture turned this off, and the button needs it to receive presses.
    press->raycastTarget = true;
    auto* longPress = press->GetGameObject()->AddComponent<ButtonLongPress>();
    longPress->holdTime = 0.5f;
    demo->mPressLabel = DemoUi::Label(press->GetGameObject(), "Text", {}, {300, 90}, "Hold me", 30);
    // Each listener keeps its own copy of the label reference and tests it before writing, so it
    // does not depend on the demo component.
    longPress->onClick.AddListener([label = demo->mPressLabel] {
        if (label) label->text = "Click";
    });
    longPress->onLongPress.AddListener([label = demo->mPressLabel] {
        if (label) label->text = "Long press!";
    });
    Picture(controls, "BarFrame", {0, -110}, {420, 44}, {0.25f, 0.25f, 0.3f, 1});
    auto* bar = Picture(controls, "Bar", {-205, -110}, {0, 32}, {0.4f, 0.85f, 0.35f, 1});
    // With the pivot on its left edge the bar grows only to the right. It starts at x -205 and at
    // its full 410 units ends at 205, which leaves 5 units inside the 420-unit frame on both
    // sides.
    engine::RectTransform::Of(bar->GetGameObject())->pivot = {0, 0.5f};
    demo->mProgress = controls->AddComponent<ProgressBarComponent>();
    demo->mProgress->progressBar = bar;
    demo->mProgress->progressBarWidth = 410;
    demo->mProgress->percentText = DemoUi::Label(controls, "Percent", {0, -170}, {200, 50}, "0%", 30);

    // Animation widgets.
    GameObject* anims = Panel(canvas, "Frames, blink, flutter, shine, wanderer", {0, -740}, {1040, 330});
    auto* frames = Picture(anims, "Frames", {-400, -30}, {120, 120}, {1, 1, 1, 1}, Art("frame0.svg"));
    auto* frameAnim = frames->GetGameObject()->AddComponent<FrameAnimationComponent>();
    // Filled before Play, which asks for the animation by this name.
    frameAnim->animations = {
        {"pulse", {Art("frame0.svg"), Art("frame1.svg"), Art("frame2.svg"), Art("frame3.svg")}}};
    frameAnim->intervalTime = 0.25f;
    frameAnim->Play("pulse", true);
    auto* blink = Picture(anims, "Blink", {-230, -30}, {120, 120}, {1, 1, 1, 1}, Art("exp.svg"));
    blink->GetGameObject()->AddComponent<Blink>()->mLight = blink;
    Picture(anims, "Flutter", {-70, -30}, {110, 110}, {1, 1, 1, 1}, Art("coin.svg"))
        ->GetGameObject()
        ->AddComponent<FlutterCtrl>();
    auto* shineBase = Picture(anims, "Shine", {110, -30}, {200, 90}, {0.3f, 0.4f, 0.75f, 1});
    // Clips the band at the ends of its sweep. At value 0 its centre is at x -100, the left edge
    // of the 200-unit base, so half of its 36 units would stick out.
    shineBase->GetGameObject()->AddComponent<engine::Mask>();
    auto* band = Picture(shineBase->GetGameObject(), "Band", {}, {36, 90}, {1, 1, 1, 0.55f});
    shineBase->GetGameObject()->AddComponent<WaveLightCtrl>()->mShine =
        engine::RectTransform::Of(band->GetGameObject());
    // Added after the band, so the text is drawn over the shine.
    DemoUi::Label(shineBase->GetGameObject(), "Text", {}, {200, 90}, "Shine", 30);
    GameObject* area =
        Picture(anims, "Area", {380, -30}, {260, 220}, {0.1f, 0.3f, 0.15f, 1})->GetGameObject();
    auto* mover = Picture(area, "Wanderer", {}, {60, 60}, {1, 1, 1, 1}, Art("mantis.svg"))
                      ->GetGameObject()
                      ->AddComponent<RandomMoveCtrl>();
    // The markers leave room for half of the 60-unit picture: 100 + 30 is 130, half the area's
    // width, and 80 + 30 is 110, half its height. A centre kept between them keeps the whole
    // picture inside.
    mover->mLeftPoint = DemoUi::Box(area, "Left", {-100, 0}, {1, 1});
    mover->mRightPoint = DemoUi::Box(area, "Right", {100, 0}, {1, 1});
    mover->mUpPoint = DemoUi::Box(area, "Up", {0, 80}, {1, 1});
    mover->mDownPoint = DemoUi::Box(area, "Down", {0, -80}, {1, 1});
    mover->mSpeed = 120;
    // Started last, once the four points and the speed are set.
    mover->StartMove();

    // The reward layer on top of everything, with its icon templates (hidden) where bursts start.
    GameObject* rewardLayer = engine::CreateUiObject(canvas, "Reward");
    // Anchors at opposite corners and a zero delta make the layer cover the whole canvas, so
    // positions inside it are measured from the canvas centre, like those of the panels.
    engine::RectTransform::Of(rewardLayer)->SetAnchors({0, 0}, {1, 1});
    engine::RectTransform::Of(rewardLayer)->sizeDelta = {0, 0};
    demo->mReward = rewardLayer->AddComponent<ShowRewardComponent>();
    // This start point is the centre of the recycling list panel, which also lies at (-265, 480).
    auto* goldTemplate =
        Picture(rewardLayer, "GoldIcon", {-265, 480}, {56, 56}, {1, 1, 1, 1}, Art("coin.svg"));
    auto* diamondTemplate =
        Picture(rewardLayer, "DiamondIcon", {-265, 300}, {56, 56}, {1, 1, 1, 1}, Art("diamond.svg"));
    auto* expTemplate = Picture(rewardLayer, "ExpIcon", {-265, 650}, {56, 56}, {1, 1, 1, 1}, Art("exp.svg"));
    // The templates only supply a look and a start point, so they are not shown themselves.
    for (engine::Image* t : {goldTemplate, diamondTemplate, expTemplate})
        t->GetGameObject()->SetActive(false);
    demo->mReward->mGoldImage = goldTemplate;
    demo->mReward->mDiamondImage = diamondTemplate;
    demo->mReward->mExpImage = expTemplate;
    demo->mReward->mGoldDefaultEndPosition = goldCounter;
    demo->mReward->mDiamondDefaultEndPosition = diamondCounter;
    demo->mReward->mExpDefaultEndPosition = expCounter;
    demo->mReward->mRewardNumberPrefab = "UI/Reward/RewardNumber.prefab";
}

void WidgetDemo::Start() {
    // 10,000 entries at two per line make 5,000 lines.
    auto grid = std::make_unique<WidgetDemoList>(mGridView->content->GetGameObject(), Vector2{220, 80},
                                                 Vector2{10, 10}, 10000, 2);
    auto row = std::make_unique<WidgetDemoList>(mRowView->content->GetGameObject(), Vector2{180, 90},
                                                Vector2{12, 0}, 500, 1);
    // The controllers get plain pointers while mLists owns the lists. Moving a unique_ptr does not
    // move the object it owns, so these pointers stay valid for as long as mLists keeps its
    // entries.
    mGrid->InitComponent(grid.get());
    mRow->InitComponent(row.get());
    mLists.push_back(std::move(grid));
    mLists.push_back(std::move(row));
    // The gallery has no pages to switch, so the chosen index is ignored.
    mTabs->Init([](int) {});
    mTabs->RefreshButton(0);
    // The step is passed before it is raised, so the first action is step 0.
    StartScheduler([this] { Show(mStep++); }, 0.8f, -1);
}

// One widget action every 0.8 s, in turn.
void WidgetDemo::Show(int step) {
    // Six steps make a round of about 4.8 seconds. The last one has no action of its own, but the
    // tab and the number below still change.
    switch (step % 6) {
        case 0:
            // The amount grows with each round: 150 at step 0, 750 at step 6, 1350 at step 12.
            mReward->ShowGoldGet(150 + step * 100);
            break;
        case 1:
            mReward->ShowDiamondGet(600);
            break;
        case 2:
            mReward->ShowRewardEffect("Gold", 1200 + step, ShowRewardEffectType::Slip, {});
            break;
        case 3:
            mReward->ShowExpGet(50);
            break;
        case 4:
            mShake->RunShake();
            break;
        default:
            break;
    }
    // Goes through the click handler with the index as text, as a real button would, so the click
    // sound plays too. Step 4 selects index 1.
    mTabs->ButtonClick(std::to_string(step % 3));
    // Reads the current value and sets it 1000 higher.
    mNumber->mNumber(mNumber->mNumber() + 1000);
}

void WidgetDemo::Update() {
    // This override replaces the base class's update, which has to be called by hand to keep
    // running.
    CustomBehaviour::Update();
    mClock += engine::Time::deltaTime;
    // The lists scroll slowly through their entries.
    mGridView->SetVerticalNormalizedPosition(1 - std::fmod(mClock * 0.002f, 1.0f));
    mRowView->SetHorizontalNormalizedPosition(std::fmod(mClock * 0.01f, 1.0f));
    mProgress->SetProgress(std::fmod(mClock * 0.25f, 1.0f));
    DriveJoystick();
}

// A finger circling on the joystick.
void WidgetDemo::DriveJoystick() {
    if (!mJoystick) return;
    engine::RectTransform* base = mJoystick->backGround.Get();
    // Brings the layout up to date, so that the centre read next is the current one.
    base->ForceUpdate();
    const Vector2 centre = base->GetCanvasCenter();
    engine::PointerEventData data;
    // A drag needs a press first. One is sent at the centre whenever no drag is running, so the
    // circling also resumes after a drag has ended.
    if (!mJoystick->IsDraging()) {
        data.position = centre;
        static_cast<engine::IPointerDownHandler&>(*mJoystick).OnPointerDown(data);
    }
    // At 1.5 radians a second a full circle takes about 4.2 seconds.
    const float angle = mClock * 1.5f;
    // Canvas y points down, so the sine is negated to make the finger circle anticlockwise: a
    // quarter turn puts it above the centre. The radius of 160 is 30 units beyond the edge of the
    // 260-unit ring.
    data.position = centre + Vector2{std::cos(angle), -std::sin(angle)} * 160;
    static_cast<engine::IDragHandler&>(*mJoystick).OnDrag(data);
}
