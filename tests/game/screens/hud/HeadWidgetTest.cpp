/*
 * Tests the top bar's counters, group switching and buttons on a bar assembled by hand. The
 * fixture supplies the prop rows and replaces the dialog and tip hooks with recorders, so requests
 * land in two lists and open nothing. Held goods live in the shared user model, which SetUp
 * empties. A test usually fills the model, builds the bar, then sends a message or calls a button
 * method and reads the texts back.
 */
#include "screens/hud/HeadWidget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../model/ModelTestBase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/GameSettings.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "screens/hud/HeldProps.h"

namespace {

// A top bar whose five counter texts each sit in their own group.
class HeadWidgetTest : public ModelTestBase {
  protected:
    void SetUp() override {
        ModelTestBase::SetUp();
        // Each row carries only an id and its type, with the enum stored as an int. A row already
        // present under the same id is replaced.
        for (const auto& [id, type] :
             {std::pair{"Gold", PropType::Gold}, std::pair{"Diamond", PropType::Diamond},
              std::pair{"Exp", PropType::Exp}, std::pair{"Diamond_God", PropType::DiamondGod}}) {
            Static_Prop_t row;
            row.Id = id;
            row.Type = static_cast<int>(type);
            StaticDataInterface::Props.mDatas.insert_or_assign(id, row);
        }
        GameUi::Current().createDialog = [this](const std::string& path, GameUi::ParametersPtr,
                                                GameUi::CompleteCallback) { mDialogs.push_back(path); };
        GameUi::Current().addTip = [this](const std::string& tip) { mTips.push_back(tip); };
        UserModel::Instance().mProps.clear();
    }

    // The five text handles are filled in before the Step, so the bar's first frame already has
    // every counter to write to. Tests that want goods shown from the start must fill the model
    // before this call.
    HeadWidget* MakeBar() {
        engine::Scene& scene = engine::World::Instance().GetActiveScene();
        engine::GameObject* bar = scene.CreateObject("HeadWidget");
        auto* head = bar->AddComponent<HeadWidget>();
        head->_BreedCountTxt = Counter(bar, "Breed");
        head->_GoldCountTxt = Counter(bar, "Gold");
        head->_DiamondCountTxt = Counter(bar, "Diamond");
        head->_ExpCountTxt = Counter(bar, "Exp");
        head->_Gold_DiamondCountTxt = Counter(bar, "GoldLeaf");
        Step();
        return head;
    }
    // The text hangs under a group of its own because GroupShown reads the active flag of the
    // text's parent. With a shared parent, hiding one counter would hide the others too.
    static engine::Handle<engine::Text> Counter(engine::GameObject* bar, const std::string& name) {
        engine::Scene& scene = engine::World::Instance().GetActiveScene();
        engine::GameObject* group = scene.CreateObject(name + "Group");
        group->SetParent(bar);
        engine::GameObject* text = scene.CreateObject(name + "Txt");
        text->SetParent(group);
        return engine::Handle<engine::Text>(text->AddComponent<engine::Text>());
    }
    static std::string Shown(const engine::Handle<engine::Text>& text) { return text->text; }
    static bool GroupShown(const engine::Handle<engine::Text>& text) {
        return text->GetGameObject()->GetParent()->IsActiveSelf();
    }

    std::vector<std::string> mDialogs;
    std::vector<std::string> mTips;
};

TEST_F(HeadWidgetTest, CountersShowTheHeldGoodsInShortFormAndMissingGoodsAsZero) {
    UserModel::Instance().mProps["Gold"] = 12345;
    UserModel::Instance().mProps["Diamond"] = 9999;
    HeadWidget* head = MakeBar();
    // The suffix marks units of ten thousand: 12345 / 10000 is 1.2345, shown with one decimal as
    // 1.2m. 9999 is still below the unit and appears in full.
    EXPECT_EQ(Shown(head->_GoldCountTxt), "1.2m");
    EXPECT_EQ(Shown(head->_DiamondCountTxt), "9999");
    EXPECT_EQ(Shown(head->_ExpCountTxt), "0");
    EXPECT_EQ(Shown(head->_Gold_DiamondCountTxt), "0");
    EXPECT_EQ(Shown(head->_BreedCountTxt), std::to_string(GameFunction::GetInBreedMantis().size()) + "/" +
                                               std::to_string(GameFunction::GetBreedSlotNumber()));

    // Writing into the map is a plain assignment that notifies nobody, so the message has to
    // follow before the text is read. 20000 / 10000 gives 2m, without a decimal.
    UserModel::Instance().mProps["Exp"] = 20000;
    MessageManager::Instance().EmitMessage(Constant::MSG_UPDATE_PROPS);
    EXPECT_EQ(Shown(head->_ExpCountTxt), "2m");
}

TEST_F(HeadWidgetTest, TheHeroAreaSwapsTheBreedingGroupForTheGoldLeaves) {
    HeadWidget* head = MakeBar();
    EXPECT_TRUE(GroupShown(head->_BreedCountTxt));
    EXPECT_FALSE(GroupShown(head->_Gold_DiamondCountTxt));
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_HEIGHT_SHOWDIAMONDGOD);
    EXPECT_FALSE(GroupShown(head->_BreedCountTxt));
    EXPECT_TRUE(GroupShown(head->_Gold_DiamondCountTxt));
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_HEIGHT_HIDEIAMONDGOD);
    EXPECT_TRUE(GroupShown(head->_BreedCountTxt));
    EXPECT_FALSE(GroupShown(head->_Gold_DiamondCountTxt));
}

TEST_F(HeadWidgetTest, SettingOpensTheSettingsAndOtherButtonsNothing) {
    HeadWidget* head = MakeBar();
    head->ButtonClick("other");
    // Even with the parameter that makes ButtonClick open the settings, ButtonSetting requests
    // nothing.
    head->ButtonSetting("setting");
    EXPECT_TRUE(mDialogs.empty());
    head->ButtonClick("setting");
    EXPECT_EQ(mDialogs, std::vector<std::string>{Constant::SettingDialog});
}

// One GM button: the parameter it sends, the prop to look up afterwards, the amount expected there
// and the full tip. Where added is 0, the tip is just the common prefix.
struct HeadGmCase {
    const char* param;
    const char* propID;
    int64_t added;
    const char* tip;
};

TEST_F(HeadWidgetTest, GmButtonsAddTheirGoodsWithTheirTip) {
    const std::vector<HeadGmCase> cases{
        {"addGold", "Gold", 1000000, "仅GM版本开启,获得1000000金币"},
        {"addDiamond", "Diamond", 5000, "仅GM版本开启,获得5000钻石"},
        {"addExp", "Exp", 5000, "仅GM版本开启,获得5000经验"},
        {"addDiamondGod", "Diamond_God", 5000, "仅GM版本开启,获得5000金树叶"},
        {"addPhysical", "Gold", 0, "仅GM版本开启,"},
        {"unknown", "Gold", 0, "仅GM版本开启,"},
    };
    GameSettings::Instance().GM_TOOL_ENBALE = true;
    HeadWidget* head = MakeBar();
    for (const HeadGmCase& c : cases) {
        SCOPED_TRACE(c.param);
        // Goods and tips are emptied for each case, so the amount held equals the amount added and
        // exactly one tip is expected.
        UserModel::Instance().mProps.clear();
        mTips.clear();
        head->GMButtonClick(c.param);
        EXPECT_EQ(HeldProps(c.propID), c.added);
        EXPECT_EQ(mTips, std::vector<std::string>{c.tip});
    }
    // The first case gave 1000000 gold, and the map was cleared again before the later ones. A 0
    // here shows that the counter followed the model down. The next click adds 1000000 once more,
    // which is 100 units of ten thousand, or 100m.
    EXPECT_EQ(Shown(head->_GoldCountTxt), "0");
    head->GMButtonClick("addGold");
    EXPECT_EQ(Shown(head->_GoldCountTxt), "100m");
}

TEST_F(HeadWidgetTest, WithGmToolsOffTheGmButtonsDoNothing) {
    GameSettings::Instance().GM_TOOL_ENBALE = false;
    HeadWidget* head = MakeBar();
    for (const char* param : {"addGold", "addDiamond", "addExp", "addDiamondGod", "addPhysical"})
        head->GMButtonClick(param);
    // The map must stay empty, so even an entry with a count of 0 would fail.
    EXPECT_TRUE(UserModel::Instance().mProps.empty());
    EXPECT_TRUE(mTips.empty());
}

}  // namespace
