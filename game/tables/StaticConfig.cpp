#include "tables/StaticConfig.h"

//@@IMPL
