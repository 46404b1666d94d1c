/*
 * Checks how EffectConfig reads its three enum fields from JSON, where a value may be a member's
 * name or its number. Both tests go through one helper that runs a single object through
 * SkillAssetReader. The first compares the values read, and the second expects an error whose text
 * contains the field's name.
 */
#include "skill_assets/EffectConfig.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "skill_assets/SkillAssetError.h"
#include "skill_assets/SkillAssetReader.h"

namespace {

using Vorn::Combat::EffectConfig;
using Vorn::Combat::SkillAssetError;
using Vorn::Combat::SkillAssetReader;

EffectConfig ReadEffectConfig(const nlohmann::json& object) {
    SkillAssetReader reader(object, "Skill_Effect.asset");
    EffectConfig config;
    config.ReadFields(reader);
    // Finish comes after the fields have been read. An error thrown on the way leaves this helper
    // uncaught, which the second test relies on.
    reader.Finish();
    return config;
}

TEST(EffectConfigTest, PointLayerAndDirectionAreReadByMemberNameOrNumber) {
    using V = Vorn::Combat::ViewPointType;
    using L = Vorn::Combat::LayerOrder;
    using D = Vorn::Combat::EffectDirectionType;
    struct Case {
        nlohmann::json object;
        V point;
        L layer;
        D direction;
    };
    // The empty object shows the defaults: Root, Terrain and None. Layer numbers are values and
    // not positions, as 1 is UnitBody but 100 is Top, and the layer name "Foot" is read as
    // Terrain. The data has to spell "Froward" this way, since "Forward" is refused in the test
    // below.
    const Case cases[] = {
        {nlohmann::json::object(), V::Root, L::Terrain, D::None},
        {{{"ViewPointType", "HardTop"}, {"LayerOrder", "Top"}, {"EffectDirection", "Froward"}},
         V::HardTop,
         L::Top,
         D::Froward},
        {{{"ViewPointType", 5}, {"LayerOrder", 100}, {"EffectDirection", 2}},
         V::WeaponBind,
         L::Top,
         D::Backward},
        {{{"ViewPointType", "BulletLaunch"}, {"LayerOrder", "Foot"}, {"EffectDirection", "None"}},
         V::BulletLaunch,
         L::Terrain,
         D::None},
        {{{"ViewPointType", 2}, {"LayerOrder", "Head"}, {"EffectDirection", 1}},
         V::Body,
         L::Head,
         D::Froward},
        {{{"ViewPointType", "Foot"}, {"LayerOrder", 1}}, V::Foot, L::UnitBody, D::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object.dump());
        const EffectConfig config = ReadEffectConfig(c.object);
        EXPECT_EQ(config.ViewPointType, c.point);
        EXPECT_EQ(config.LayerOrder, c.layer);
        EXPECT_EQ(config.EffectDirection, c.direction);
    }
}

TEST(EffectConfigTest, AnUnknownMemberOrNumberIsAnErrorNamingTheField) {
    // "Head" is a layer but not a view point, so names are looked up per field. Layer 3 fails
    // although 100 is valid: a number must match a member, not merely lie in range.
    const nlohmann::json cases[] = {
        {{"ViewPointType", "Head"}},
        {{"ViewPointType", 6}},
        {{"LayerOrder", 3}},
        {{"EffectDirection", "Forward"}},
    };
    for (const nlohmann::json& object : cases) {
        SCOPED_TRACE(object.dump());
        try {
            ReadEffectConfig(object);
            ADD_FAILURE() << "read without an error";
        } catch (const SkillAssetError& e) {
            // Each object has a single key, so the first key is the field at fault.
            EXPECT_NE(std::string(e.what()).find(object.begin().key()), std::string::npos) << e.what();
        }
    }
}

}  // namespace
