/*
 * Resolves one fixed asset key through the catalogue and loads the skeleton from the resulting
 * path. EXPECT records a failure but carries on, so the load is still guarded by its own check on
 * the path.
 */
#include "support/ShippedMantisSkeleton.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetCatalogue.h"
#include "support/ShippedTables.h"

namespace testing_support {

std::shared_ptr<const engine::SkeletonData> OpenShippedMantisSkeleton() {
    constexpr const char* kSkeletonKey = "Common/Battle/Spine/Mantis/Mantis.json";
    EXPECT_TRUE(engine::AssetCatalogue::Instance().Open(MANTIS_ASSET_DIR));
    UseShippedTables();
    const auto file = engine::AssetCatalogue::Instance().PathOf(kSkeletonKey);
    EXPECT_TRUE(file) << kSkeletonKey;
    return file ? engine::SkeletonData::LoadFile(*file) : nullptr;
}

}  // namespace testing_support
