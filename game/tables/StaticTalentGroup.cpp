#include "tables/StaticTalentGroup.h"

//@@IMPL
