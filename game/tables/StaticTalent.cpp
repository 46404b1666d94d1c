#include "tables/StaticTalent.h"

//@@IMPL
