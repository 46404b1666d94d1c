#include "tables/StaticStrengthenLevel.h"

//@@IMPL
