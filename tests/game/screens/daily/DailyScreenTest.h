/*
 * Common ground for the tests of the daily screens: it puts the sign-in and the achievements into
 * a known state before each test and offers small readers for what a dialog shows. A fixture that
 * overrides SetUp has to call this one first, because it resets the values that the tests then
 * fill in.
 */
#pragma once
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "../collection/CollectionTest.h"
#include "engine/ui/RectTransform.h"
#include "framework/DialogManager.h"
#include "screens/daily/AchievementDialog.h"
#include "screens/daily/AchievementItem.h"
#include "screens/daily/SignInDialog.h"
#include "screens/daily/SignInItem.h"
#include "screens/main/GoodsItem.h"
#include "screens/kit/MantisSpineRoot.h"
#include "screens/kit/MantisUIRoot.h"

// The daily screens over the interface root on the shipped tables, opened by their template paths.
class DailyScreenTest : public CollectionTest {
  protected:
    void SetUp() override {
        CollectionTest::SetUp();
        Model().mSignInDayIndex = 1;
        Model().mIsSignIn = false;
        Model().mAchievementInfos.clear();
    }
    // Writes the day and the signed flag before opening, so that the page is built from them.
    SignInDialog* OpenSignIn(int dayIndex, bool signedToday) {
        Model().mSignInDayIndex = dayIndex;
        Model().mIsSignIn = signedToday;
        return Open<SignInDialog>(Constant::SignInDialog);
    }
    static bool IsOpen(const char* path) { return DialogManager::Instance()->GetDialog(path) != nullptr; }
    // The sprite file's name, in lower case, as the atlas stores it.
    static std::string LowerName(std::string name) {
        // std::tolower is undefined for negative values, which bytes beyond ASCII have where char
        // is signed; hence the cast to unsigned char.
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return name;
    }
    // Both sides are lowered, so callers may write the name in any case.
    static bool Draws(const engine::Handle<engine::Image>& image, const std::string& name) {
        return LowerName(SpriteName(image)) == LowerName(name);
    }
    static float WidthOf(const engine::GameObject* object) {
        return engine::RectTransform::Of(object)->sizeDelta.x;
    }
};
