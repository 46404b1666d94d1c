#include "tables/StaticMiniGameSanXian.h"

//@@IMPL
