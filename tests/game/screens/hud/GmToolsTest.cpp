/*
 * Presses through a list that grants props and heroes, adds simulated offline time and manages
 * save slots. The tests compare the model, tips and labels with what was pressed. The slot tests
 * also read PlayerPrefsEx directly, so a save counts once it is stored and not because a tip says
 * so. Input fields show stored descriptions when the list opens, so the data has to be in place
 * before that.
 */
#include <gtest/gtest.h>

#include "../collection/CollectionTest.h"
#include "engine/ui/InputField.h"
#include "framework/PlayerPrefsEx.h"
#include "framework/Utils.h"
#include "screens/hud/GMHeroMantisItemCtrl.h"
#include "screens/hud/GMPropsListDialog.h"
#include "screens/hud/GMpropItemCtrl.h"

namespace {

// The testers' list over the interface root on the shipped tables, pressed by finger.
class GmToolsTest : public CollectionTest {
  protected:
    GMPropsListDialog* OpenList() { return Open<GMPropsListDialog>(Constant::GMPropsListDialog); }
    // Has to match the key the list itself uses. n counts from 1 while mInputFields counts from 0,
    // so slot 3 is field 2.
    static std::string SlotKey(int n) {
        return std::string(Constant::KEY_USER_SAVE_DATA) + "Key_" + std::to_string(n);
    }
    ::testing::AssertionResult PressPop(const std::string& button) {
        ::testing::AssertionResult pressed =
            ui.Press(engine::World::Instance().Find("UIRoot"), "Pop/Root/Panel/" + button);
        // These frames let the answer take effect before the test reads the slot.
        Step(30);
        return pressed;
    }
    ::testing::AssertionResult PressSlot(int n, const char* button) {
        return Press(Constant::GMPropsListDialog, "Panel/Slots/Slot" + std::to_string(n) + "/" + button);
    }
    static std::string StoredDescription(int n) {
        auto stored = PlayerPrefsEx::GetObject<UserModelRecord>(SlotKey(n)).value;
        return stored ? stored->mSaveDataDes : "<none>";
    }
};

TEST_F(GmToolsTest, TheListHasACellPerPropAndHeroAndACellGrantsAHundred) {
    GMPropsListDialog* list = OpenList();
    ASSERT_TRUE(list);
    std::vector<GMpropItemCtrl*> props;
    std::vector<GMHeroMantisItemCtrl*> heroes;
    list->GetGameObject()->GetComponentsInChildren(props, true);
    list->GetGameObject()->GetComponentsInChildren(heroes, true);
    EXPECT_EQ(static_cast<int>(props.size()), StaticDataInterface::Props.GetCount());
    EXPECT_EQ(static_cast<int>(heroes.size()), StaticDataInterface::MantisHero.GetCount());
    const std::string id = props[0]->mPropsID;
    const int64_t before = Model().mProps.contains(id) ? Model().mProps.at(id) : 0;
    props[0]->ButtonClick("");
    EXPECT_EQ(Model().mProps.at(id), before + 100);
    EXPECT_EQ(mTips, std::vector<std::string>{"获得100个" + StaticDataInterface::Props.GetProps(id)->Name});
    const size_t owned = Model().mMyHeroMantisInfos.size();
    heroes[0]->ButtonClick("");
    EXPECT_EQ(Model().mMyHeroMantisInfos.size(), owned + 1);
    EXPECT_TRUE(Tipped("获得英雄螳螂"));
}

TEST_F(GmToolsTest, TheTimeButtonsAddSimulatedOfflineTime) {
    GMPropsListDialog* list = OpenList();
    ASSERT_TRUE(list);
    ASSERT_TRUE(Press(Constant::GMPropsListDialog, "Panel/Time/addTime10"));
    ASSERT_TRUE(Press(Constant::GMPropsListDialog, "Panel/Time/addTime1"));
    // Ten minutes and one minute: 600 + 60 = 660 seconds. The unknown name below adds nothing.
    EXPECT_EQ(TextOf(list->mOffTimeText), Utils::GetTimeHMS(660));
    list->AddGMTime("other");
    EXPECT_EQ(TextOf(list->mOffTimeText), Utils::GetTimeHMS(660));
}

TEST_F(GmToolsTest, SaveSlotsAskBeforeOverwritingAndErasingAndRefuseAnEmptyDescription) {
    GMPropsListDialog* list = OpenList();
    ASSERT_TRUE(list);
    // The field is still empty, so nothing is saved and the erase that follows finds no data.
    ASSERT_TRUE(PressSlot(3, "Save"));
    EXPECT_EQ(mTips, std::vector<std::string>{"请输入存档描述"});
    ASSERT_TRUE(PressSlot(3, "Erase"));
    EXPECT_TRUE(Tipped("该档位没有数据 ! ! !"));

    list->mInputFields[2]->SetText("第一档");
    // The first save into an empty slot goes through without a question; the saves after it have
    // something to overwrite and ask.
    ASSERT_TRUE(PressSlot(3, "Save"));
    EXPECT_TRUE(Tipped("存档成功"));
    EXPECT_EQ(StoredDescription(3), "第一档");

    list->mInputFields[2]->SetText("第二档");
    ASSERT_TRUE(PressSlot(3, "Save"));
    ASSERT_TRUE(PressPop("Cancel"));
    EXPECT_EQ(StoredDescription(3), "第一档") << "Cancel leaves the slot";
    ASSERT_TRUE(PressSlot(3, "Save"));
    ASSERT_TRUE(PressPop("Ok"));
    EXPECT_EQ(StoredDescription(3), "第二档");

    ASSERT_TRUE(PressSlot(3, "Erase"));
    ASSERT_TRUE(PressPop("Ok"));
    EXPECT_TRUE(Tipped("当前存档已清除"));
    EXPECT_EQ(StoredDescription(3), "<none>");
    ASSERT_TRUE(Press(Constant::GMPropsListDialog, "Panel/Close"));
    // Reopening proves the erased description does not come back from storage.
    list = OpenList();
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->mInputFields[2]->GetText().empty());
}

TEST_F(GmToolsTest, AStoredSlotShowsItsDescriptionWhenTheListReopens) {
    Model().mSaveDataDes = "存好的";
    // Stored as a UserModelRecord, the type StoredDescription reads slots back as.
    const UserModelRecord& record = Model();
    PlayerPrefsEx::SetObject(SlotKey(9), record);
    GMPropsListDialog* list = OpenList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->mInputFields[8]->GetText(), "存好的");
    EXPECT_TRUE(list->mSaveDataInfos.contains(SlotKey(9)));
    // Slots without stored data get no entry.
    EXPECT_EQ(list->mSaveDataInfos.size(), 1u);
}

}  // namespace
