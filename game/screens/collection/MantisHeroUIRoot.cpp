/*
 * Shows a hero's picture by its id: the id is looked up in the static hero table, and the row's
 * Icon, between the kHeroPicture prefix and ".png", names the sprite file.
 */
#include "screens/collection/MantisHeroUIRoot.h"

#include "engine/ui/Image.h"
#include "framework/SetShown.h"
#include "screens/kit/ScreenLook.h"
#include "tables/StaticDataInterface.h"

const engine::FieldTable& MantisHeroUIRoot::Fields() {
    static const engine::FieldTable table{engine::Field("mMantisHeroImg", &MantisHeroUIRoot::mMantisHeroImg)};
    return table;
}

void MantisHeroUIRoot::InitMantisHero(const std::string& mantisID) {
    SetShown(mMantisHeroImg, true);
    const Static_MantisHero_t* hero = StaticDataInterface::MantisHero.GetMantisHero(mantisID);
    if (!hero) return;
    ScreenLook::SetSprite(mMantisHeroImg, ScreenLook::kHeroPicture + hero->Icon + ".png");
}
