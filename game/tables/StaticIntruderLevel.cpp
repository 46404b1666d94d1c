#include "tables/StaticIntruderLevel.h"

//@@IMPL
