#include "tables/StaticQuality.h"

//@@IMPL
