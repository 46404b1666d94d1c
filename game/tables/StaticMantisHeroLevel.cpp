#include "tables/StaticMantisHeroLevel.h"

//@@IMPL
