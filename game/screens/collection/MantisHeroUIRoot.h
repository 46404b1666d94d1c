#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"

namespace engine {
class Image;
}

// The picture of a hero mantis.
class MantisHeroUIRoot : public engine::Component {
  public:
    static const engine::FieldTable& Fields();

    // Shows the image and, for a known hero, its picture at native size; an unknown id keeps the
    // picture as it was.
    void InitMantisHero(const std::string& mantisID);

    engine::Handle<engine::Image> mMantisHeroImg;
};
