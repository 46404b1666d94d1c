#include "tables/StaticTask.h"

//@@IMPL
