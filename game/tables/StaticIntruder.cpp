#include "tables/StaticIntruder.h"

//@@IMPL
