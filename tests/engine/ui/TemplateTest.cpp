/*
 * Checks that JSON prefab templates turn into live object trees with fields, handles and buttons
 * bound, and that what cannot be bound is reported as text. A test writes template files through
 * the fixture, which rebuilds the asset index and reopens the catalogue, then instantiates a key
 * and inspects the returned root and errors. Small component classes supply tables that map JSON
 * member names to C++ members, and must be registered under their class name before a template can
 * bind them. Several tests instantiate one key twice, because a template once read is kept and
 * reused.
 */
#include "engine/ui/Template.h"

#include <filesystem>
#include <fstream>
#include <map>

#include "UiTestBase.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/ui/Button.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/UiDriver.h"

using namespace engine;

namespace {

class DialogBase : public Component {
  public:
    bool mHideLowerDialog = false;
    static const FieldTable& Fields() {
        static const FieldTable t{Field("mHideLowerDialog", &DialogBase::mHideLowerDialog)};
        return t;
    }
};

// Each field in the table stands for one kind of binding. mBoundBeforeAwake and mClicks stay out
// of it, since they only record events for the test to read.
class PowerDialog : public DialogBase {
  public:
    Handle<Text> mPowerTxt;
    Handle<GameObject> mContent;
    std::vector<Handle<Image>> mStars;
    float mSpeed = 1;
    bool mBoundBeforeAwake = false;
    std::vector<std::string> mClicks;

    // Stores whether the handle was already set at this moment. Checking mPowerTxt after
    // Instantiate returns could not tell binding before Awake from binding after it.
    void Awake() override { mBoundBeforeAwake = static_cast<bool>(mPowerTxt); }
    void ButtonClick(const std::string& arg) { mClicks.push_back(arg); }

    static const FieldTable& Fields() {
        // Extend carries the base entries over; without them mHideLowerDialog in kDialog would be
        // an unknown field. The table is built on the first call and shared by later ones.
        static const FieldTable t = FieldTable::Extend(
            DialogBase::Fields(),
            {Field("mPowerTxt", &PowerDialog::mPowerTxt), Field("mContent", &PowerDialog::mContent),
             Field("mStars", &PowerDialog::mStars), Field("mSpeed", &PowerDialog::mSpeed),
             Handler("ButtonClick", &PowerDialog::ButtonClick)});
        return t;
    }
};

class TemplateTest : public UiTestBase {
  protected:
    void SetUp() override {
        UiTestBase::SetUp();
        ComponentRegistry::Register<PowerDialog>("PowerDialog");
    }
    // Adds or replaces one asset and makes it visible to the catalogue. File and index must both
    // be on disk before Open runs; each temporary stream closes at the end of its statement, which
    // flushes it in time.
    void Write(const std::string& key, const std::string& text) {
        mAssets[key] = text;
        std::filesystem::create_directories(std::filesystem::path(mDataDir + "/" + key).parent_path());
        std::ofstream(mDataDir + "/" + key) << text;
        nlohmann::json index{{"assets", nlohmann::json::array()}};
        // Opening the index for writing truncates it, so the list is built again from all keys so
        // far. With the new key alone, a Cell/Star.prefab written earlier would drop out.
        for (const auto& [k, t] : mAssets) index["assets"].push_back({{"key", k}, {"file", k}});
        std::ofstream(mDataDir + "/AssetIndex.json") << index.dump();
        AssetCatalogue::Instance().Open(mDataDir);
    }
    static bool Has(const std::vector<std::string>& errors, const std::string& fragment) {
        for (const auto& e : errors)
            if (e.find(fragment) != std::string::npos) return true;
        return false;
    }
    std::map<std::string, std::string> mAssets;
    testing_support::UiDriver ui{[this] { Step(); }};
};

const char* kStar =
    R"({"rect": {"size": [40, 40]}, "components": [{"class": "Image", "sprite": "Star.png"}]})";

// Paths in the PowerDialog entry start at the object that holds the component and point to nodes
// declared further down, so they can resolve only once the children exist. Star1 and Star2 nest
// one template under new names and positions; Star2 is inactive and must still be found.
const char* kDialog = R"({
  "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
  "components": [{"class": "PowerDialog", "mPowerTxt": "Root/Power/Text", "mContent": "Root",
                  "mStars": ["Root/Star1", "Root/Star2"], "mSpeed": 2.5, "mHideLowerDialog": true}],
  "children": [
    {"name": "Root", "rect": {"size": [600, 400]}, "children": [
      {"name": "Power", "rect": {"position": [0, 100], "size": [300, 60]}, "children": [
        {"name": "Text", "rect": {"size": [300, 60]},
         "components": [{"class": "Text", "text": "<color=#FFCC00>999</color>", "alignment": "MiddleCenter"}]}]},
      {"template": "Cell/Star.prefab", "name": "Star1", "rect": {"position": [-50, 0]}},
      {"template": "Cell/Star.prefab", "name": "Star2", "rect": {"position": [50, 0]}, "active": false},
      {"name": "Ok", "rect": {"position": [0, -150], "size": [200, 80]},
       "components": [{"class": "Image"}, {"class": "Button", "onClick": {"target": "", "handler": "ButtonClick"}}]},
      {"name": "Close", "rect": {"position": [250, 150], "size": [80, 80]},
       "components": [{"class": "Image"},
                      {"class": "Button", "onClick": {"component": "PowerDialog", "handler": "ButtonClick", "arg": "close"}}]}
    ]}
  ]})";

TEST_F(TemplateTest, BuildsTheTreeBindsFieldsBeforeAwakeAndWiresButtons) {
    Write("Cell/Star.prefab", kStar);
    Write("Dialog/Power/PowerDialog.prefab", kDialog);
    const Template::Result r = Template::Instantiate("Dialog/Power/PowerDialog.prefab", mCanvas);
    // The streamed front() is evaluated only when the assertion fails, so it is never called on an
    // empty list.
    ASSERT_TRUE(r.errors.empty()) << r.errors.front();
    ASSERT_NE(r.root, nullptr);
    EXPECT_EQ(r.root->GetPath(), "Canvas/PowerDialog");
    auto* dialog = r.root->GetComponent<PowerDialog>();
    EXPECT_TRUE(dialog->mBoundBeforeAwake);
    EXPECT_EQ(dialog->mPowerTxt->text, "<color=#FFCC00>999</color>");
    EXPECT_EQ(dialog->mContent.Get(), r.root->Find("Root"));
    ASSERT_EQ(dialog->mStars.size(), 2u);
    EXPECT_EQ(dialog->mStars[1]->sprite, "Star.png");
    EXPECT_FALSE(dialog->mStars[1]->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(dialog->mSpeed, 2.5f);
    EXPECT_TRUE(dialog->mHideLowerDialog);

    Step();
    // The canvas centre is (540, 960). Star1 sits 50 left of it and is 40 wide, so its left edge
    // is 540 - 50 - 20 = 470 and its top is 960 - 20 = 940. The nesting node gives only a
    // position; the size comes from kStar.
    ExpectRect(RectTransform::Of(r.root->Find("Root/Star1"))->GetCanvasBounds(), {470, 940, 40, 40});
    EXPECT_TRUE(ui.Press(r.root, "Ok"));
    EXPECT_TRUE(ui.Press(r.root, "Close"));
    // The Ok button has no arg in its JSON, and the handler receives the object's name instead;
    // Close passes its arg text.
    EXPECT_EQ(dialog->mClicks, (std::vector<std::string>{"Ok", "close"}));
}

struct BrokenCase {
    const char* name;
    const char* component;  // the PowerDialog entry, or another node's component
    const char* error;
};

TEST_F(TemplateTest, EveryBindingThatDoesNotResolveIsAnError) {
    // Each entry lands beside a plain PowerDialog on the root, above a child Box that has only a
    // rect. So the path Box resolves but holds no Text, and the Button has a dialog next to it
    // that declares no Sell. ButtonClick is in the field table, but as a handler, which cannot be
    // set like a value.
    const BrokenCase cases[] = {
        {"unknown field", R"({"class": "PowerDialog", "mPowerText": "Text"})", "unknown field mPowerText"},
        {"path missing", R"({"class": "PowerDialog", "mPowerTxt": "Root/Nothing"})",
         "path Root/Nothing does not resolve"},
        {"wrong component", R"({"class": "PowerDialog", "mPowerTxt": "Box"})",
         "no component of the field's type"},
        {"wrong value", R"({"class": "PowerDialog", "mSpeed": "fast"})", "mSpeed: expects a number"},
        {"handler as field", R"({"class": "PowerDialog", "ButtonClick": "x"})", "unknown field ButtonClick"},
        {"unknown class", R"({"class": "NoSuchDialog"})", "unknown component class \"NoSuchDialog\""},
        {"unknown handler", R"({"class": "Button", "onClick": {"handler": "Sell"}})",
         "declares the handler Sell"},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string key = std::string("Dialog/") + c.name + ".prefab";
        Write(key, std::string(R"({"components": [{"class": "PowerDialog"}, )") + c.component +
                       R"(], "children": [{"name": "Box", "rect": {}}]})");
        const Template::Result r = Template::Instantiate(key, mCanvas);
        // An empty list is one way for this check to fail, so the message must not call front() on
        // it.
        EXPECT_TRUE(Has(r.errors, c.error)) << (r.errors.empty() ? "no error" : r.errors.front());
        EXPECT_TRUE(LogContains(c.error));
    }
}

// The three children show three sources of a name: Gold comes from the nesting node, Marker from
// inside the nested template although its file is Named.prefab, and Star from the file name
// without its extension.
TEST_F(TemplateTest, EachInstanceIsNamedByItsTemplateItsRenameOrItsFileName) {
    Write("Cell/Star.prefab", kStar);
    Write("Cell/Named.prefab", R"({"name": "Marker", "children": [{"name": "Body"}]})");
    Write("Dialog/Stars.prefab", R"({"children": [{"template": "Cell/Star.prefab"},
        {"template": "Cell/Star.prefab", "name": "Gold"}, {"template": "Cell/Named.prefab"}]})");
    // The first round reads the template and the second reuses it, so the first instance must not
    // use up or alter the names.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const Template::Result r = Template::Instantiate("Dialog/Stars.prefab", mCanvas);
        ASSERT_TRUE(r.errors.empty()) << r.errors.front();
        EXPECT_EQ(r.root->GetName(), "Stars");
        ASSERT_EQ(r.root->GetChildCount(), 3u);
        EXPECT_EQ(r.root->GetChild(0)->GetName(), "Star");
        EXPECT_EQ(r.root->GetChild(1)->GetName(), "Gold");
        EXPECT_EQ(r.root->GetChild(2)->GetPath(), "Canvas/Stars/Marker");
        EXPECT_NE(r.root->Find("Marker/Body"), nullptr);
    }
}

// The context of a binding error is the failing instance's own path and class, also when the same
// template is instantiated again elsewhere.
TEST_F(TemplateTest, ABindingErrorNamesTheInstancesPathAndClass) {
    Write("Cell/Slow.prefab", R"({"children": [{"name": "Box", "components": [{"class": "Image"},
        {"class": "PowerDialog", "mSpeed": "fast", "mPowerText": "x"}]}]})");
    GameObject* left = mCanvas->CreateChild("Left");
    GameObject* right = mCanvas->CreateChild("Right");
    const Template::Result a = Template::Instantiate("Cell/Slow.prefab", left);
    const Template::Result b = Template::Instantiate("Cell/Slow.prefab", right);
    // Comparing the whole list fixes the order too: the unknown field comes first although mSpeed
    // stands before it in the JSON. A bad value is reported as class, dot, member.
    EXPECT_EQ(a.errors, (std::vector<std::string>{
                            "Cell/Slow.prefab: Canvas/Left/Slow/Box PowerDialog: unknown field mPowerText",
                            "Cell/Slow.prefab: Canvas/Left/Slow/Box PowerDialog.mSpeed: expects a number"}));
    ASSERT_EQ(b.errors.size(), 2u);
    EXPECT_EQ(b.errors[1], "Cell/Slow.prefab: Canvas/Right/Slow/Box PowerDialog.mSpeed: expects a number");
    EXPECT_TRUE(LogContains("Canvas/Right/Slow/Box PowerDialog.mSpeed: expects a number"));
}

class TemplateTestLateWidget : public Component {};

// A read template is kept with the classes it found; a class it did not find is looked up again.
TEST_F(TemplateTest, AClassRegisteredAfterTheTemplateWasReadIsFoundNextTime) {
    Write("Cell/Late.prefab", R"({"components": [{"class": "Image"}, {"class": "TemplateTestLateWidget"}]})");
    const Template::Result before = Template::Instantiate("Cell/Late.prefab", mCanvas);
    EXPECT_TRUE(Has(before.errors, "unknown component class \"TemplateTestLateWidget\""));
    ComponentRegistry::Register<TemplateTestLateWidget>("TemplateTestLateWidget");
    // The file is not written again in between, so only the class lookup can change the result.
    const Template::Result after = Template::Instantiate("Cell/Late.prefab", mCanvas);
    EXPECT_TRUE(after.errors.empty());
    EXPECT_NE(after.root->GetComponent<Image>(), nullptr);
    EXPECT_NE(after.root->GetComponent<TemplateTestLateWidget>(), nullptr);
}

// Declares no table of its own; the test passes one with each registration. Both members start at
// 0, so the 2 and 3 from the JSON prove a binding.
class TemplateTestRebound : public Component {
  public:
    float mSpeed = 0;
    float mSize = 0;
};

// A read template keeps the binders its members found; a class registered again with another table
// binds through the new one.
TEST_F(TemplateTest, AClassRegisteredAgainWithOtherFieldsBindsThroughTheNewTable) {
    static const FieldTable speedOnly{Field("mSpeed", &TemplateTestRebound::mSpeed)};
    static const FieldTable both{Field("mSpeed", &TemplateTestRebound::mSpeed),
                                 Field("mSize", &TemplateTestRebound::mSize)};
    Write("Cell/Rebound.prefab",
          R"({"components": [{"class": "TemplateTestRebound", "mSpeed": 2, "mSize": 3}]})");
    ComponentRegistry::Register<TemplateTestRebound>("TemplateTestRebound", speedOnly);
    // Round 0 binds on the first read, round 1 through the binders kept from it. In both, mSize is
    // reported and mSpeed still gets its 2, so one failing member does not block the other.
    for (int round = 0; round < 2; ++round) {
        const Template::Result r = Template::Instantiate("Cell/Rebound.prefab", mCanvas);
        EXPECT_EQ(r.errors,
                  (std::vector<std::string>{
                      "Cell/Rebound.prefab: Canvas/Rebound TemplateTestRebound: unknown field mSize"}));
        EXPECT_EQ(r.root->GetComponent<TemplateTestRebound>()->mSpeed, 2);
    }
    ComponentRegistry::Register<TemplateTestRebound>("TemplateTestRebound", both);
    const Template::Result after = Template::Instantiate("Cell/Rebound.prefab", mCanvas);
    EXPECT_TRUE(after.errors.empty());
    const auto* rebound = after.root->GetComponent<TemplateTestRebound>();
    EXPECT_EQ(rebound->mSpeed, 2);
    EXPECT_EQ(rebound->mSize, 3);
}

enum class TemplateTestMood { Calm = 1, Angry = 2, Furious = 3 };

class TemplateTestMoody : public Component {
  public:
    TemplateTestMood mMood = TemplateTestMood::Calm;
    std::vector<TemplateTestMood> mMoods;
    static const FieldTable& Fields() {
        static const FieldTable t{Field("mMood", &TemplateTestMoody::mMood),
                                  Field("mMoods", &TemplateTestMoody::mMoods)};
        return t;
    }
};

}  // namespace

// A specialization has to be declared in the template's own namespace or one that encloses it, so
// the unnamed namespace is closed above and opened again below. Both bounds are inclusive: 1 and 3
// bind, 0 and 4 do not.
template <>
struct engine::EnumRange<TemplateTestMood>
    : engine::EnumBounds<TemplateTestMood::Calm, TemplateTestMood::Furious> {};

namespace {

// An enumeration member takes the integers of its declared range; any other value is an error of
// the template, node and member, and the member keeps its value.
TEST_F(TemplateTest, AnEnumerationMemberOutOfItsRangeIsABindingError) {
    ComponentRegistry::Register<TemplateTestMoody>("TemplateTestMoody");
    struct Case {
        const char* value;
        const char* error;  // empty: it binds
    };
    // Besides the neighbours of the range, -2147483649 is one below the smallest 32-bit integer
    // and 18446744073709551615 is the largest unsigned 64-bit one; both must appear whole in the
    // message, not wrapped. Items count from 0, so in [2, 7] the 7 is item 1.
    const Case cases[] = {
        {"1", ""},
        {"3", ""},
        {"[3, 1]", ""},
        {"0", "mMood: is 0, out of its range 1 to 3"},
        {"4", "mMood: is 4, out of its range 1 to 3"},
        {"50000000", "mMood: is 50000000, out of its range 1 to 3"},
        {"-2147483649", "mMood: is -2147483649, out of its range 1 to 3"},
        {"18446744073709551615", "mMood: is 18446744073709551615, out of its range 1 to 3"},
        {"2.5", "mMood: expects an integer"},
        {"\"Angry\"", "mMood: expects an integer"},
        {"[2, 7]", "mMoods: item 1 is 7, out of its range 1 to 3"},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const bool list = c.value[0] == '[';
        const std::string member = list ? "mMoods" : "mMood";
        // A key of its own each: a read template is kept by its key.
        const std::string key = "Cell/Moody" + std::to_string(round++) + ".prefab";
        Write(
            key,
            R"({"name": "Moody", "children": [{"name": "Face", "components": [{"class": "TemplateTestMoody", ")" +
                member + "\": " + c.value + "}]}]}");
        const Template::Result r = Template::Instantiate(key, mCanvas);
        // The node and its component exist even when a member failed to bind, so this lookup
        // serves both kinds of case.
        const auto* moody = r.root->Find("Face")->GetComponent<TemplateTestMoody>();
        if (*c.error == 0) {
            EXPECT_TRUE(r.errors.empty()) << r.errors.front();
            const TemplateTestMood bound = list ? moody->mMoods.front() : moody->mMood;
            // Turns the first digit into a number: "3" gives '3' - '0' = 3, while "[3, 1]" skips
            // the bracket and compares the first item, also 3.
            EXPECT_EQ(static_cast<int>(bound), c.value[list ? 1 : 0] - '0');
            continue;
        }
        EXPECT_EQ(r.errors, (std::vector<std::string>{key + ": Canvas/Moody/Face TemplateTestMoody." +
                                                      std::string(c.error)}));
        EXPECT_EQ(moody->mMood, TemplateTestMood::Calm);
        // For [2, 7] the valid 2 is dropped together with the 7: a list is taken whole or not at
        // all.
        EXPECT_TRUE(moody->mMoods.empty());
    }
}

// Covers a nested key missing from the index, a file that ends in the middle of its JSON, and a
// requested key that is itself absent. The last two give a null root, so a caller checks root
// before using it.
TEST_F(TemplateTest, AMissingOrBrokenTemplateIsAnError) {
    Write("Dialog/Outer.prefab", R"({"children": [{"template": "Cell/Gone.prefab"}]})");
    Write("Dialog/Broken.prefab", R"({"children": [)");
    EXPECT_TRUE(Has(Template::Instantiate("Dialog/Outer.prefab", mCanvas).errors,
                    "nested template Cell/Gone.prefab is not in the asset index"));
    const Template::Result broken = Template::Instantiate("Dialog/Broken.prefab", mCanvas);
    EXPECT_EQ(broken.root, nullptr);
    EXPECT_TRUE(Has(broken.errors, "not a readable JSON object"));
    EXPECT_EQ(Template::Instantiate("Dialog/Absent.prefab", mCanvas).root, nullptr);
}

TEST_F(TemplateTest, ATemplateThatContainsItselfStops) {
    // Each level nests another copy of itself, so only a depth limit can end the recursion.
    Write("Cell/Loop.prefab", R"({"children": [{"template": "Cell/Loop.prefab"}]})");
    EXPECT_TRUE(Has(Template::Instantiate("Cell/Loop.prefab", mCanvas).errors, "nest too deep"));
}

TEST_F(TemplateTest, AnInactiveRootStaysInactiveUntilActivated) {
    Write("Cell/Star.prefab", kStar);
    // Inserts at index 1, just after the opening brace, and replaces 0 characters, so the rest of
    // the dialog stays as it was.
    Write("Dialog/Power/PowerDialog.prefab", std::string(kDialog).replace(1, 0, R"("active": false,)"));
    const Template::Result r = Template::Instantiate("Dialog/Power/PowerDialog.prefab", mCanvas);
    EXPECT_FALSE(r.root->IsActiveSelf());
    r.root->SetActive(true);
    // No Step lies between, so Awake must have run by the time SetActive returns, with the handle
    // already bound.
    EXPECT_TRUE(r.root->GetComponent<PowerDialog>()->mBoundBeforeAwake);
}

TEST_F(TemplateTest, LintReportsTheErrorsOfEveryTemplateAndRunsNoGameCode) {
    Write("Cell/Star.prefab", kStar);
    Write("Dialog/Power/PowerDialog.prefab", kDialog);
    Write("Dialog/Bad.prefab", R"({"components": [{"class": "PowerDialog", "mPowerTxt": "Missing"}]})");
    // Listed in the index but not JSON; the count of 1 below shows that Lint does not report it as
    // a broken template.
    Write("Sound/Click.wav", "RIFF");
    const std::vector<std::string> errors = Template::Lint();
    ASSERT_EQ(errors.size(), 1u);
    // A search with rfind from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(errors.front().rfind("Dialog/Bad.prefab: ", 0), 0u);
    std::vector<PowerDialog*> dialogs;
    for (GameObject* root : World::Instance().GetActiveScene().GetRootObjects())
        root->GetComponentsInChildren(dialogs, true);
    EXPECT_TRUE(dialogs.empty());
}

}  // namespace
