/*
 * Takes skill asset files from the test data folder through the whole path from text to finished
 * use. The validator loads and checks the text, the template registry maps the config's class to
 * an execution type, and the factory found for that type makes the execution, which is then
 * stepped against an enemy. One parameterised test does this for the listed ids, and what differs
 * between them is whether projectiles are expected. A separate short test looks up two view assets
 * in the shipped catalogue.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "NamedProjectileFixture.h"
#include "battle/effects/BattleEffectObjectUnit.h"
#include "battle/skills/named/BattleZaDiExecution.h"
#include "battle/units/BattleSkillExecutions.h"
#include "engine/assets/AssetCatalogue.h"
#include "skill_assets/SkillAssetValidator.h"
#include "skill_assets/SkillDataObject.h"
#include "skill_assets/SkillTemplateRegistry.h"

namespace {

using Validator = Vorn::Combat::SkillAssetValidator;

// What a use is expected to do. Only Fires asks for projectiles; the other two outcomes are both
// held to none, and all three must reach the end of the use.
enum class FixtureOutcome { Fires, FiresNothing, EndsAtOnce };

struct FixtureCase {
    const char* id;
    FixtureOutcome outcome;
};

// An id without a file gives empty text and no error here.
std::string FixtureText(const std::string& id) {
    std::ifstream in(std::filesystem::path(MANTIS_TEST_DATA_DIR) / "skills" / ("Skill_" + id + ".asset"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class FixtureSkillAssetsTest : public NamedProjectileTest, public testing::WithParamInterface<FixtureCase> {};

// Each fixture loads and checks out as a shipped asset would, and its execution, made through the
// template registry, runs its use to the end against an enemy.
TEST_P(FixtureSkillAssetsTest, LoadsChecksOutAndRunsItsUse) {
    const std::string id = GetParam().id;
    // The key follows the layout of a shipped asset path and is what the validator is given,
    // although the text itself comes from the test data folder.
    const std::string key = "Common/Data/Skill/Skill_" + id + ".asset";
    Validator::Report report;
    Vorn::Combat::SkillAssetReader::ResourceList resources;
    const std::shared_ptr<Vorn::Combat::SkillDataObject> asset =
        Validator::CheckLoads(key, FixtureText(id), resources, report);
    // Nothing below can run without the asset, so the test stops here and shows the first load
    // error, if there is one.
    ASSERT_NE(asset, nullptr) << (report.errors.empty() ? "" : report.errors.front());
    engine::AssetCatalogue catalogue;
    ASSERT_TRUE(catalogue.Open(MANTIS_ASSET_DIR));
    Validator::CheckBattleTemplate(key, *asset, report);
    Validator::CheckBullets(key, *asset, report);
    Validator::CheckBulletTemplates(key, *asset, report);
    // Works on the resource list that was handed to CheckLoads, so it has to come after the load,
    // and it needs the opened catalogue to look things up in.
    Validator::CheckResources(key, resources, catalogue, report);
    // Reports the errors one by one without stopping, so a single run shows all of them and still
    // tries the execution.
    for (const std::string& error : report.errors) ADD_FAILURE() << error;
    EXPECT_TRUE(report.warnings.empty());
    EXPECT_EQ(asset->Id, id);

    Vorn::Combat::SkillConfigBase& config = *asset->SkillTemplateConfig;
    // Looks the template up by the config's class name and then the factory by the entry's
    // execution type, so a gap in either registration fails here with a null pointer check.
    const auto* entry = Vorn::Combat::SkillTemplateRegistry::Find(config.ClassName());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->attribute.Type, asset->SkillTypeName);
    const BattleSkillExecutions::Factory* create = BattleSkillExecutions::Find(entry->attribute.ExcutionType);
    ASSERT_NE(create, nullptr);
    std::unique_ptr<BattleExecution> execution = (*create)(config, 1, nullptr);
    // The factory is not given the unit or the target, so creator and parameters are filled in by
    // hand before StartExecution.
    execution->mCreater = mCreater;
    BattleUnitObjectData* enemy = Enemy({4, 2, 0});
    execution->parameters = {{"MoveDir", 0.0f}, {"TargetEnemy", enemy}};
    execution->StartExecution();
    // At most 100 steps of 0.1 s, about ten seconds of battle; the limit turns a use that never
    // ends into a failure instead of a hang.
    for (int frame = 0; frame < 100 && !execution->IsFinish(); ++frame) execution->BattleUpdate(0.1f);
    EXPECT_TRUE(execution->IsFinish());
    if (GetParam().outcome == FixtureOutcome::Fires)
        EXPECT_GT(Fired(), 0u);
    else
        EXPECT_EQ(Fired(), 0u);
}

// The ids double as test names through the lambda at the end, so they must be unique and contain
// only letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, FixtureSkillAssetsTest,
    testing::Values(
        FixtureCase{"BianPao", FixtureOutcome::Fires},
        FixtureCase{"BladeSystemScatter", FixtureOutcome::FiresNothing},
        FixtureCase{"BladeSystemSuiRenZhan", FixtureOutcome::Fires},
        FixtureCase{"ContagionSystem", FixtureOutcome::Fires}, FixtureCase{"DiHuo", FixtureOutcome::Fires},
        FixtureCase{"FeiShi", FixtureOutcome::FiresNothing},
        FixtureCase{"FireSystemBianPao", FixtureOutcome::Fires},
        FixtureCase{"FireSystemDragon", FixtureOutcome::Fires},
        FixtureCase{"FireSystemYouTong", FixtureOutcome::Fires}, FixtureCase{"LeiQiu", FixtureOutcome::Fires},
        FixtureCase{"LeiZhan", FixtureOutcome::Fires},
        FixtureCase{"ThunderSystemJingHun", FixtureOutcome::Fires},
        FixtureCase{"ThunderSystemLeiTing", FixtureOutcome::Fires},
        FixtureCase{"WindSystemBlade", FixtureOutcome::Fires},
        FixtureCase{"WindSystemConfusion", FixtureOutcome::Fires},
        FixtureCase{"WindSystemCyclone", FixtureOutcome::Fires},
        FixtureCase{"XuanFeng", FixtureOutcome::Fires}, FixtureCase{"XuanFengLuanWu", FixtureOutcome::Fires},
        FixtureCase{"SurroundSystem", FixtureOutcome::Fires},
        FixtureCase{"ShanowMagic", FixtureOutcome::Fires},
        FixtureCase{"MiJianJueYing", FixtureOutcome::Fires}, FixtureCase{"SanHun", FixtureOutcome::Fires},
        FixtureCase{"YouTong", FixtureOutcome::Fires}, FixtureCase{"ZaDi", FixtureOutcome::Fires},
        FixtureCase{"MiaoMiaoBaoDan", FixtureOutcome::Fires},
        FixtureCase{"SpiritSystem", FixtureOutcome::EndsAtOnce},
        FixtureCase{"TurretSystem", FixtureOutcome::EndsAtOnce}),
    [](const testing::TestParamInfo<FixtureCase>& info) { return std::string(info.param.id); });

// Needs no battle world, only the catalogue: it checks that the effect path, put together from the
// effect folder and a file name, and the slam sound's path both exist there.
TEST(FixtureSkillViewsTest, TheBallStartEffectAndTheSlamSoundAreShipped) {
    engine::AssetCatalogue catalogue;
    ASSERT_TRUE(catalogue.Open(MANTIS_ASSET_DIR));
    EXPECT_TRUE(
        catalogue.Contains(std::string(BattleEffectObjectUnit::kEffectFolder) + "LeiQiuStart.prefab"));
    EXPECT_TRUE(catalogue.Contains(BattleZaDiExecution::kSlamSound));
}

}  // namespace
