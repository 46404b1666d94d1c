#include "tables/StaticMantisEgg.h"

//@@IMPL
