#include "tables/StaticMantisHeroStar.h"

//@@IMPL
