#include "tables/StaticMantisHero.h"

//@@IMPL
