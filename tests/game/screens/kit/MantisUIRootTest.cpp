/*
 * Checks the portrait that builds a mantis out of separate images: which sprite piece each image
 * takes, when the wings show, and how parts are toned or flashed. SetMantiParts and
 * SetMantisSpecimentParts choose the pieces, with wings depending on a molt count from a passed
 * record or from an owned mantis in UserModel. The light and mark methods only recolour the
 * images, using the collected species and specimens in UserModel. The groups used for toning
 * differ from the body parts the sprites come from.
 */
#include "screens/kit/MantisUIRoot.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/screens/mantis/MantisScreenTest.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Template.h"
#include "framework/ResourceManager.h"
#include "model/UserModel.h"
#include "screens/mantis/MantisScreensRegistration.h"
#include "support/ShippedTables.h"
#include "tables/StaticDataInterface.h"

namespace {

using engine::Color;
using engine::Image;

const Color kLit{1, 1, 1, 1};
// An opaque dark grey of about 0.235 per channel; only the colour channels are lowered, not the
// alpha.
const Color kDim{60 / 255.0f, 60 / 255.0f, 60 / 255.0f, 1};

// The shipped portrait template.
class MantisUIRootTest : public MantisScreenTest {
  protected:
    void SetUp() override {
        MantisScreenTest::SetUp();
        mView = Instantiate<MantisUIRoot>("UI/Mantis/MantisUIRoot.prefab");
        ASSERT_TRUE(mView);
    }
    Image& Img(const engine::Handle<Image>& h) const { return *h.Get(); }
    // The sprite file an image shows, by its image field.
    std::string SpriteOf(const engine::Handle<Image>& h) const { return Img(h).overrideSprite; }
    // Piece("Mantis6_Head", 1) gives a path ending in TL_Mantis6_Head_1.svg.
    static std::string Piece(const std::string& mod, int n) {
        return "SpriteAtlas/common_imageres/MantisMinParts/TL_" + mod + "_" + std::to_string(n) + ".svg";
    }
    bool Shown(const engine::Handle<Image>& h) const { return Img(h).GetGameObject()->IsActiveSelf(); }
    // The eight images that make up the mantis. The light images used by the flash are left out,
    // as they are not toned with the parts.
    std::vector<engine::Handle<Image>> All() const {
        return {mView->mTouImg,  mView->mQianZhua1Img, mView->mQianZhua2Img, mView->mTui1Img,
                mView->mTui2Img, mView->mShenTiImg,    mView->mChiBang1Img,  mView->mChiBang2Img};
    }
    MantisUIRoot* mView = nullptr;
};

TEST_F(MantisUIRootTest, EachImageTakesItsNumberedPieceOfItsPart) {
    MantisBaseInfo molted;
    molted.ID = "Mantis6";
    molted.moltTimes = 2;
    mView->SetMantiParts("Mantis6", &molted);
    // The sprites are read only after a few steps, not straight after the call.
    Step(3);
    // Piece numbers run over the whole mantis and not per part: the head has 1, the claws 2 and 7,
    // and the body the other five. The map is keyed by the address of each handle in the view.
    const std::map<const engine::Handle<Image>*, std::string> expected = {
        {&mView->mTouImg, Piece("Mantis6_Head", 1)},       {&mView->mQianZhua2Img, Piece("Mantis6_Claw", 2)},
        {&mView->mTui2Img, Piece("Mantis6_Body", 3)},      {&mView->mChiBang2Img, Piece("Mantis6_Body", 4)},
        {&mView->mShenTiImg, Piece("Mantis6_Body", 5)},    {&mView->mChiBang1Img, Piece("Mantis6_Body", 6)},
        {&mView->mQianZhua1Img, Piece("Mantis6_Claw", 7)}, {&mView->mTui1Img, Piece("Mantis6_Body", 8)}};
    for (const auto& [image, file] : expected) EXPECT_EQ(SpriteOf(*image), file);
    EXPECT_TRUE(Shown(mView->mChiBang1Img));
    EXPECT_TRUE(Shown(mView->mChiBang2Img));
    // This marker stands in place of an owned mantis's ID when the parts were set through
    // SetMantiParts.
    EXPECT_EQ(mView->mMantisUid, MantisUIRoot::kRecordUid);
    // Native size of the piece.
    EXPECT_EQ(engine::RectTransform::Of(Img(mView->mShenTiImg).GetGameObject())->sizeDelta,
              (engine::Vector2{500, 130}));
}

TEST_F(MantisUIRootTest, WingsFollowTheRecordOrTheOwnedMantis) {
    MantisBaseInfo record;
    // The record's ID is left unset, since the species to draw comes from the first argument; the
    // record matters here for its molt count, and 0 hides the wings just as no record does.
    record.moltTimes = 0;
    mView->SetMantiParts("Mantis2", &record);
    EXPECT_FALSE(Shown(mView->mChiBang1Img));
    EXPECT_FALSE(Shown(mView->mChiBang2Img));
    mView->SetMantiParts("Mantis2", nullptr);
    EXPECT_FALSE(Shown(mView->mChiBang1Img));

    // Indexing creates the entry, which makes 77 an owned mantis that has molted once.
    UserModel::Instance().mMyMantisInfos[77].moltTimes = 1;
    mView->SetMantisSpecimentParts("Mantis2", 77);
    Step(3);
    EXPECT_TRUE(Shown(mView->mChiBang1Img));
    EXPECT_EQ(SpriteOf(mView->mChiBang1Img), Piece("Mantis2_Body", 6));
    EXPECT_EQ(SpriteOf(mView->mTui1Img), Piece("Mantis2_Body", 8));
    mView->SetMantisSpecimentParts("Mantis2", 78);  // not owned
    EXPECT_FALSE(Shown(mView->mChiBang1Img));
    // The ID is stored even when no such mantis is owned; only the wings are affected.
    EXPECT_EQ(mView->mMantisUid, 78);

    // Sets the wings directly, whatever the molt count says: they appear here although mantis 78
    // is not owned.
    mView->CtrIsShowMantisWing(true);
    EXPECT_TRUE(Shown(mView->mChiBang2Img));
    mView->CtrIsShowMantisWing(false);
    EXPECT_FALSE(Shown(mView->mChiBang2Img));
}

TEST_F(MantisUIRootTest, HandbookTonesLightEveryPartOfACollectedSpecies) {
    mView->SetMantisLight("Mantis4");
    for (const auto& image : All()) EXPECT_EQ(Img(image).color, kDim);
    // Adding the species to the collected list does not recolour anything by itself, so
    // SetMantisLight is called again.
    UserModel::Instance().mSampleMantisTypeIDs.push_back("Mantis4");
    mView->SetMantisLight("Mantis4");
    for (const auto& image : All()) EXPECT_EQ(Img(image).color, kLit);
    // Checked before the unknown ID is used, to show that a known species logs nothing, collected
    // or not.
    EXPECT_EQ(LogCount("不存在"), 0);
    mView->SetMantisLight("NoSuchMantis");
    EXPECT_TRUE(LogContains("不存在NoSuchMantis"));
}

TEST_F(MantisUIRootTest, SpecimenTonesUseTheSpecimenGroups) {
    UserModel::Instance().mSpecimenInfos["Mantis5"] = {MantisPartType::Claw};
    mView->SetMantisSpecimentLightOrMark("Mantis5");
    // The Claw group also covers the two mTui images, although their sprites are pieces of the
    // body part.
    for (const auto* lit : {&mView->mQianZhua1Img, &mView->mQianZhua2Img, &mView->mTui1Img, &mView->mTui2Img})
        EXPECT_EQ(Img(*lit).color, kLit);
    // The wings have no group of their own here; they are toned together with the body.
    for (const auto* dim : {&mView->mTouImg, &mView->mShenTiImg, &mView->mChiBang1Img, &mView->mChiBang2Img})
        EXPECT_EQ(Img(*dim).color, kDim);
    mView->SetHandBookSpecimentLightOrMark(true);
    for (const auto& image : All()) EXPECT_EQ(Img(image).color, kLit);
    mView->SetMantisSpecimentOnePartLight(MantisPartType::Head, false);
    EXPECT_EQ(Img(mView->mTouImg).color, kDim);
    mView->SetMantisSpecimentOnePartLight(MantisPartType::Wing, false);  // outside 1 to 3: nothing
    // The body image is checked because the wings belong to its group, and it must still be lit
    // after the ignored call.
    EXPECT_EQ(Img(mView->mShenTiImg).color, kLit);
    mView->SetMantisSpecimentLightOrMark("NoSuchMantis");
    EXPECT_TRUE(LogContains("不存在NoSuchMantis"));
    // The drawing operations stay silent.
    mView->SetMantiParts("NoSuchMantis", nullptr);
    // The one entry comes from the toning call above; drawing the same unknown species adds none.
    EXPECT_EQ(LogCount("不存在"), 1);
}

TEST_F(MantisUIRootTest, AFlashWhitensTheGroupAndShowsItsLightForATimeOfPointTwoSeconds) {
    // Everything starts dim, so the images that turn white can only have been changed by the
    // flash.
    mView->SetHandBookSpecimentLightOrMark(false);
    mView->SetMantisSpecimentOnePartDoLight(MantisPartType::Body);
    for (const auto* white : {&mView->mShenTiImg, &mView->mChiBang1Img, &mView->mChiBang2Img})
        EXPECT_EQ(Img(*white).color, kLit);
    // Parts outside the flashed group keep their tone.
    EXPECT_EQ(Img(mView->mTouImg).color, kDim);
    ASSERT_TRUE(Shown(mView->mBodyLightImg));
    EXPECT_FALSE(Shown(mView->mHeadLightImg));
    Step(10, 0.01f);
    EXPECT_TRUE(Shown(mView->mBodyLightImg));
    // Halfway through, the light still has some opacity; the exact curve is not fixed by the test.
    EXPECT_GT(Img(mView->mBodyLightImg).color.a, 0);
    // 0.1 s plus 0.11 s makes 0.21 s, just past the light's 0.2 s.
    Step(11, 0.01f);
    EXPECT_FALSE(Shown(mView->mBodyLightImg));
    mView->SetMantisSpecimentOnePartDoLight(MantisPartType::None);
    EXPECT_FALSE(Shown(mView->mHeadLightImg));
}

}  // namespace
