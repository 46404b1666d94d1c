/*
 * Checks that the art the mantis screens ask for is really shipped, taking most names from the
 * data tables. Slot and attachment names are tried on a skeleton built from the shared skeleton
 * data, while sprite paths are collected in a list, turned into files by Resolve and looked up in
 * the asset catalogue. The last test runs the art generator into a temporary folder and compares
 * its output with the shipped files byte for byte.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/ResourceManager.h"
#include "support/EngineTest.h"
#include "support/ShippedMantisSkeleton.h"
#include "tables/StaticDataInterface.h"

namespace {

namespace fs = std::filesystem;

// The slots each body-part position dresses: the interface view's table, plus the battle view's
// front feet, which it dresses from the body.
struct PartSlots {
    // Compared with the Position column of the body part table to pick the rows that dress these
    // slots.
    int position;
    std::vector<std::string> slots;
};

// Position 3 appears twice: the last entry makes body rows supply the front feet too, which
// position 2 already dresses. The entries name 3 + 8 + 18 + 2 = 31 slots, but those two feet
// repeat, which leaves 29 distinct ones.
const std::vector<PartSlots> kPartSlots = {
    {1, {"tou", "chujiao1", "chujiao2"}},
    {2, {"qianjiao1", "qianjiao2", "qianbi1", "qianbi2", "qianbi3", "qianbi4", "dao1", "dao2"}},
    {3,
     {"qiantui1", "qiantui2", "qiantui3", "qiantui4", "qiantui5", "houtui1", "houtui2", "houtui3", "houtui4",
      "houtui5", "houjiao1", "houjiao2", "shenti", "weiba", "chibang1", "chibang2", "chibang3", "chibang4"}},
    {3, {"qianjiao1", "qianjiao2"}},
};

// The portrait pieces by part position, and the part icon's prefix.
struct PortraitPieces {
    int position;
    std::vector<int> pieces;
    std::string iconPrefix;
};

// One part name needs 1 + 2 + 5 = 8 portrait pieces over the three positions, plus one icon per
// position.
const std::vector<PortraitPieces> kPortraits = {
    {1, {1}, "icon_head_"}, {2, {2, 7}, "n_hand_"}, {3, {3, 4, 5, 6, 8}, "n_wing_"}};

// Binary mode keeps the bytes as they are on disk, which the comparison with generated files
// needs. A file that cannot be opened gives an empty string, not an error.
std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every file under a folder, by its path relative to the folder.
std::map<std::string, std::string> FilesUnder(const fs::path& folder) {
    std::map<std::string, std::string> out;
    // A missing folder makes the iterator throw, so the test fails instead of comparing two empty
    // maps.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) out[fs::relative(entry.path(), folder).string()] = Slurp(entry.path());
    return out;
}

// The shipped skeleton, catalogue and tables.
class MantisArtContentTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        mData = testing_support::OpenShippedMantisSkeleton();
        ASSERT_TRUE(mData);
        // The tests loop over these rows, so an empty table would let their checks pass without
        // testing anything.
        ASSERT_FALSE(StaticDataInterface::MantisBodyParts.GetAllData().empty());
    }

    // Resolves interface sprite paths through their atlases; the catalogued file of each, or empty.
    std::vector<std::string> Resolve(const std::vector<std::string>& paths) {
        // The loader component has to exist before the first LoadSprite. Each call adds another
        // one, and the tests here call Resolve once each.
        engine::World::Instance().GetActiveScene().CreateObject("Resources")->AddComponent<ResourceManager>();
        // Sized in advance so that each callback writes to the index of its own path, whatever
        // order the sprites arrive in.
        std::vector<std::string> files(paths.size());
        for (size_t i = 0; i < paths.size(); ++i)
            ResourceManager::LoadSprite(paths[i], [&files, i](ResourceManager::SpritePtr sprite) {
                // A sprite that fails to load leaves its entry empty, and the index still leads
                // the caller back to the path that was asked for.
                if (sprite) files[i] = sprite->key;
            });
        // The callbacks hold a reference to the local vector, so they must have run before it is
        // returned; these frames give them time to.
        Step(3);
        return files;
    }

    std::shared_ptr<const engine::SkeletonData> mData;
};

TEST_F(MantisArtContentTest, SkeletonHasTheTwentyNineSlotsAndEveryAttachmentThePartsAskFor) {
    // A set, because the front feet are listed under two positions and must count once.
    std::set<std::string> slots;
    for (const PartSlots& part : kPartSlots) slots.insert(part.slots.begin(), part.slots.end());
    EXPECT_EQ(slots.size(), 29u);
    engine::Skeleton skeleton(mData);
    for (const PartSlots& part : kPartSlots)
        for (const std::string& slot : part.slots)
            for (const auto& [id, row] : StaticDataInterface::MantisBodyParts.GetAllData()) {
                // An attachment is named after its slot and the row's Mod: for a position 1 row
                // with Mod 3, slot tou needs tou_3. Rows of other positions do not dress this slot
                // and are passed over.
                if (row.Position != part.position) continue;
                EXPECT_TRUE(skeleton.SetAttachment(slot, slot + "_" + row.Mod)) << slot << " " << id;
            }
    // The wing slots also need an attachment with the suffix 0, which is checked apart from the
    // table rows.
    for (int wing = 1; wing <= 4; ++wing) {
        const std::string slot = "chibang" + std::to_string(wing);
        EXPECT_TRUE(skeleton.SetAttachment(slot, slot + "_0")) << slot;
    }
}

TEST_F(MantisArtContentTest, SkeletonHasTheIdlesAndTheOneShotAnimations) {
    for (const char* idle : {"daiji", "daiji2", "daiji3"}) {
        const engine::AnimationData* a = mData->FindAnimation(idle);
        // Fatal, as the duration is read through this pointer next.
        ASSERT_TRUE(a) << idle;
        EXPECT_GE(a->duration, 1.0f) << idle;
        EXPECT_LE(a->duration, 2.0f) << idle;
    }
    // These need only exist and have some length; the narrow range above applies to the three
    // idles alone.
    for (const char* name : {"tunshi", "beitunshi", "tuipi_jump", "tuipi_old", "tuipi_newchu", "idle", "move",
                             "attack", "dead"}) {
        const engine::AnimationData* a = mData->FindAnimation(name);
        ASSERT_TRUE(a) << name;
        EXPECT_GT(a->duration, 0) << name;
    }
}

// (The skeleton's own sprites are checked with the battle units.)
TEST_F(MantisArtContentTest, EveryPortraitPieceAndPartIconIsShippedInTheCommonAtlas) {
    std::vector<std::string> paths;
    for (const auto& [id, row] : StaticDataInterface::MantisBodyParts.GetAllData())
        for (const PortraitPieces& p : kPortraits) {
            if (row.Position != p.position) continue;
            // For a position 2 row with Mod 4 this asks for TL_4_2.png and TL_4_7.png, and the
            // line after the loop adds n_hand_4.png.
            for (int n : p.pieces)
                paths.push_back("Common/ImageRes/MantisMinParts/TL_" + row.Mod + "_" + std::to_string(n) +
                                ".png");
            paths.push_back("Common/ImageRes/MantisParts/" + p.iconPrefix + row.Mod + ".png");
        }
    // Fixed totals of pieces and icons, so rows dropped by the position filter are noticed. Twenty
    // rows in each position, for example, give 20 * 8 = 160 pieces and 20 * 3 = 60 icons. Adding
    // body parts to the table means raising these numbers.
    EXPECT_EQ(paths.size(), 160u + 60u);
    const std::vector<std::string> files = Resolve(paths);
    for (size_t i = 0; i < paths.size(); ++i)
        EXPECT_TRUE(engine::AssetCatalogue::Instance().Contains(files[i])) << paths[i] << " -> " << files[i];
}

TEST_F(MantisArtContentTest, EveryTalentIconAndLevelFrameIsShippedInTheCommonAtlas) {
    std::vector<std::string> paths;
    for (const auto& [id, talent] : StaticDataInterface::Talent.mDatas)
        if (!talent.Icon.empty()) paths.push_back("Common/ImageRes/Skill/" + talent.Icon + ".png");
    // Checked before the frames are added, since afterwards the list could no longer be empty even
    // if no talent had an icon.
    ASSERT_FALSE(paths.empty());
    for (int level = 1; level <= 5; ++level)  // Config TalentMaxLevel
        paths.push_back("Common/ImageRes/SkillQuality/img_liebiao_tianfudi" + std::to_string(level) + ".png");
    // Two more frames share the level frames' name but end in a word where those have a number.
    for (const char* slot : {"kong", "suo"})
        paths.push_back(std::string("Common/ImageRes/SkillQuality/img_liebiao_tianfudi") + slot + ".png");
    const std::vector<std::string> files = Resolve(paths);
    for (size_t i = 0; i < paths.size(); ++i)
        EXPECT_TRUE(engine::AssetCatalogue::Instance().Contains(files[i])) << paths[i] << " -> " << files[i];
}

// The marks and frames every mantis and goods screen asks for by number or by table row.
TEST_F(MantisArtContentTest, EveryMarkFrameAndPropPictureIsShippedInItsAtlas) {
    std::vector<std::string> paths;
    // Adds one path per number: img_dizuo_dizuo with 0, 1, 2 and 10 gives four files, from
    // img_dizuo_dizuo0.png to img_dizuo_dizuo10.png.
    const auto numbered = [&paths](const std::string& path, std::initializer_list<int> numbers) {
        for (int n : numbers) paths.push_back(path + std::to_string(n) + ".png");
    };
    const std::initializer_list<int> grades{100, 101, 102, 103, 104, 105, 106, 107};
    const std::string quality = "Common/ImageRes/MantisQuality/";
    numbered(quality + "img_tongyong_pinzhi", grades);
    numbered(quality + "txt_tongyong_pinzhi", grades);
    numbered(quality + "txt_tongyong_pinzhi", {0});  // the statue without shards
    numbered(quality + "img_xiaoban_pinzhi", grades);
    numbered(quality + "img_dizuo_dizuo", {0, 1, 2, 10});
    numbered(quality + "img_liebiao_", {1, 2, 10});
    numbered("Common/ImageRes/MantisCareer/img_liebiao_zhanshi", {1, 2, 3});
    numbered("Common/ImageRes/GoodQuality/img_tongyong_daojudi", grades);
    numbered("Common/ImageRes/MantisHeroQuality/img_hero_quality_", {1, 2, 3, 4});
    numbered("Dialog/SanYuanGuiDongDialog/Res/img_sxgd_pinzhi", grades);
    for (const char* picture : {"1", "2", "jingyan", "tiaoguo"})
        paths.push_back(std::string("Dialog/Common/Res/img_qiandao_") + picture + ".png");
    // Aptitude grades: one per threshold of a grade's appraisal list.
    for (const auto& [key, row] : StaticDataInterface::Quality.mDatas) {
        // The list is separated by semicolons, so it has one more entry than separators: two
        // semicolons mean three thresholds and the pictures 0, 1 and 2. Rows may ask for the same
        // picture again, which only repeats a check.
        const size_t thresholds = std::count(row.QualityAppraise.begin(), row.QualityAppraise.end(), ';') + 1;
        for (size_t score = 0; score < thresholds; ++score)
            paths.push_back("Common/ImageRes/ZhiZiQuality/img_liebiao_zizhidi" + std::to_string(score) +
                            ".png");
    }
    for (const auto& [id, prop] : StaticDataInterface::Props.mDatas) {
        if (prop.Icon.empty()) continue;
        paths.push_back("Common/ImageRes/Props/" + prop.Icon + ".png");
        // Props of this type need a second, large picture from the same folder and prefix as the
        // heroes below, in addition to their ordinary icon.
        if (prop.Type == static_cast<int>(PropType::HeroMantisSui))
            paths.push_back("Common/ImageRes/MantisHero/shenpin_pic_" + prop.Icon + ".png");
        // Statue parts need a second picture as well, taken from the main scene's own resources.
        if (prop.Type == static_cast<int>(PropType::StatuePart))
            paths.push_back("Scene/MainScene/Res/" + prop.Icon + ".png");
    }
    for (const auto& [id, hero] : StaticDataInterface::MantisHero.mDatas)
        paths.push_back("Common/ImageRes/MantisHero/shenpin_pic_" + hero.Icon + ".png");
    const std::vector<std::string> files = Resolve(paths);
    for (size_t i = 0; i < paths.size(); ++i)
        EXPECT_TRUE(engine::AssetCatalogue::Instance().Contains(files[i])) << paths[i] << " -> " << files[i];
}

TEST_F(MantisArtContentTest, RerunningTheGeneratorOnTheShippedTablesChangesNothing) {
    const fs::path assets = MANTIS_ASSET_DIR;
    const fs::path out = fs::path(mDataDir) / "gen";
    const fs::path atlas = out / "SpriteAtlas" / "common_imageres.spriteatlas";
    // copy_file does not create folders, so the atlas folder must exist first.
    fs::create_directories(atlas.parent_path());
    // The generator is given a copy of the atlas, so the shipped one stays untouched as the
    // reference for the comparison below.
    fs::copy_file(assets / "SpriteAtlas/common_imageres.spriteatlas", atlas);
    const std::string csv = (assets / "Resources/CSV/").string();
    // The arguments are the body part table, the mantis type table, the output folder and the
    // atlas, in that order. Only standard output is silenced, so error messages still reach the
    // test log.
    const std::string command = std::string(SKELETONGEN_PATH) + " " + csv + "MantisBodyParts.csv " + csv +
                                "MantisType.csv " + (out / "Mantis").string() + " " + atlas.string() +
                                " > /dev/null";
    // Fatal, because comparing files after a failed run would only bury the real cause.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    // The maps hold both relative paths and contents, so a missing, extra or renamed file fails
    // just as a changed one does.
    EXPECT_EQ(FilesUnder(out / "Mantis"), FilesUnder(assets / "Common/Battle/Spine/Mantis"));
    EXPECT_EQ(Slurp(atlas), Slurp(assets / "SpriteAtlas/common_imageres.spriteatlas"));
    // Only these two folders are compared, as the shipped atlas folder also holds pictures from
    // elsewhere.
    for (const char* folder : {"MantisMinParts", "MantisParts"})
        EXPECT_EQ(FilesUnder(out / "SpriteAtlas/common_imageres" / folder),
                  FilesUnder(assets / "SpriteAtlas/common_imageres" / folder))
            << folder;
}

}  // namespace
