#pragma once
#include <gtest/gtest.h>

#include <string>

#include "../collection/CollectionTest.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/SkeletonGraphic.h"
#include "framework/DialogManager.h"
#include "framework/MessageManager.h"
#include "model/EggSourceType.h"
#include "screens/egg/AutoBreedEggDialog.h"
#include "screens/egg/AutoEggItem.h"
#include "screens/egg/BreedItemUI.h"
#include "screens/egg/CocoonBreakDialog.h"
#include "screens/kit/MantisSpineRoot.h"
#include "screens/kit/ScreenLook.h"
#include "screens/kit/SkillItemUI.h"

// The egg screens over the interface root on the shipped tables: eggs laid in nests through the
// real operation by two owned parents, opened as the nest or the store would open them.
class EggScreenTest : public CollectionTest {
  protected:
    void SetUp() override {
        CollectionTest::SetUp();
        Model().mMantisEggInfos.clear();
        Model().mWareHouseEggInfos.clear();
        Model().mIsOpenAutoBreed = false;
        Model().mBreedEggIndex = 1;  // past the first egg's tutorial time
        Model().mProps.insert_or_assign(Constant::Gold_ID, 1000000);
    }

    // Lays an egg of a father and a mother of the species, living in the place, in the nest slot
    // with the countdown.
    MantisEggInfo& LayEgg(int slot, int32_t downTime, const std::string& father = "Mantis1",
                          const std::string& mother = "Mantis2", MantisPlace place = MantisPlace::Breed) {
        const int64_t f = Own(father, place, 100, {{"T1001", 2}});
        const int64_t m = Own(mother, place, 300);
        ApiHelper::GenerateEgg(f, m, slot);
        MantisEggInfo& egg = Model().mMantisEggInfos.at(slot);
        egg.downTime = downTime;
        return egg;
    }
    CocoonBreakDialog* OpenNest(int slot) {
        return Open<CocoonBreakDialog>(Constant::CocoonBreakDialog,
                                       {{"eggSourceType", EggSourceType::Scene},
                                        {"eggInfo", Model().mMantisEggInfos.at(slot)},
                                        {"slotIndex", slot}});
    }
    static CocoonBreakDialog* Cocoon() {
        return dynamic_cast<CocoonBreakDialog*>(
            DialogManager::Instance()->GetDialog(Constant::CocoonBreakDialog));
    }
    static AutoBreedEggDialog* Store() {
        return dynamic_cast<AutoBreedEggDialog*>(
            DialogManager::Instance()->GetDialog(Constant::AutoBreedEggDialog));
    }
    // Presses a button and steps a single frame, so timed steps can be watched closely.
    ::testing::AssertionResult PressNow(BaseDialog* dialog, const std::string& button) {
        if (!dialog) return ::testing::AssertionFailure() << "no dialog";
        return ui.Press(dialog->GetGameObject(), button);
    }
    int TipCount(const std::string& tip) const {
        return static_cast<int>(std::count(mTips.begin(), mTips.end(), tip));
    }
    int Sounds(const std::string& sound) const {
        int n = 0;
        for (const std::string& s : mAudio->SoundsPlayed()) n += s == sound;
        return n;
    }
};
