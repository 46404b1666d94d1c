#include "tables/StaticGuide.h"

//@@IMPL
