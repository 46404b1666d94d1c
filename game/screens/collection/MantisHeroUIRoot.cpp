#include "screens/collection/MantisHeroUIRoot.h"

#include "engine/ui/Image.h"
#include "screens/collection/CollectionLook.h"
#include "tables/StaticDataInterface.h"

const engine::FieldTable& MantisHeroUIRoot::Fields() {
    static const engine::FieldTable table{engine::Field("mMantisHeroImg", &MantisHeroUIRoot::mMantisHeroImg)};
    return table;
}

void MantisHeroUIRoot::InitMantisHero(const std::string& mantisID) {
    CollectionLook::SetActiveOf(mMantisHeroImg, true);
    const Static_MantisHero_t* hero = StaticDataInterface::MantisHero.GetMantisHero(mantisID);
    if (!hero) return;
    CollectionLook::SetSprite(mMantisHeroImg, CollectionLook::kHeroPicture + hero->Icon + ".png");
}
