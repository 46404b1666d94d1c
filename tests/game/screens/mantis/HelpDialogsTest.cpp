/*
 * Opens the three mantis help dialogs and checks their wording, their closing and their click
 * sounds. The first test runs all three through one table of cases, going through DialogManager
 * directly because the dialog type differs from case to case. The second looks closer at the
 * career help, row by row.
 */
#include <gtest/gtest.h>

#include <string>

#include "PopupTest.h"
#include "engine/ui/Image.h"
#include "framework/Constant.h"
#include "screens/mantis/MantisCarrerDialog.h"
#include "screens/mantis/QualificationDescriptionDialog.h"
#include "screens/mantis/StableBreedMsgDialog.h"

namespace {

class HelpDialogsTest : public PopupTest {};

TEST_F(HelpDialogsTest, EachHelpTextOpensWithItsWordsAndItsButtonClosesIt) {
    struct Case {
        const char* path;
        const char* fragment;
        int clicks;  // the aptitude help closes silently
    };
    const Case cases[] = {
        {Constant::MantisCarrerDialog, "护卫", 1},
        {Constant::QualificationDescriptionDialog, "资质", 0},
        {Constant::StableBreedMsgDialog, "同名螳螂", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        DialogManager::Instance()->CreateDialog(c.path);
        Step(30);
        // The BaseDialog pointer is enough here, since the words are searched for in the object
        // tree and not read from typed fields.
        BaseDialog* dialog = DialogManager::Instance()->GetDialog(c.path);
        ASSERT_TRUE(dialog);
        EXPECT_TRUE(ui.FindText(dialog->GetGameObject(), c.fragment));
        // The click count only grows during the test, so each case compares it with its own
        // starting value; otherwise the third case would also count the first one's click.
        const int before = Clicks();
        EXPECT_TRUE(Press(c.path, "Close"));
        EXPECT_FALSE(IsOpen(c.path));
        EXPECT_EQ(Clicks() - before, c.clicks);
    }
}

TEST_F(HelpDialogsTest, TheCareerHelpNamesTheThreeCareersBesideTheirIcons) {
    auto* dialog = Open<MantisCarrerDialog>(Constant::MantisCarrerDialog);
    ASSERT_TRUE(dialog);
    for (const char* career : {"Career1", "Career2", "Career3"}) {
        engine::GameObject* row = ui.Find(dialog->GetGameObject(), career);
        ASSERT_TRUE(row) << career;
        // Matches only part of the sprite path, so the folder and the number after the name are
        // left open.
        EXPECT_TRUE(ui.Find(row, "Icon")->GetComponent<engine::Image>()->sprite.find("img_liebiao_zhanshi") !=
                    std::string::npos);
    }
    EXPECT_EQ(ui.TextOf(dialog->GetGameObject(), "Panel/Career1/Name"), "近战");
    EXPECT_EQ(ui.TextOf(dialog->GetGameObject(), "Panel/Career2/Name"), "护卫");
    EXPECT_EQ(ui.TextOf(dialog->GetGameObject(), "Panel/Career3/Name"), "远程");
}

}  // namespace
