#include "tables/StaticUnlock.h"

//@@IMPL
