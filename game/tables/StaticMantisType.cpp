#include "tables/StaticMantisType.h"

//@@IMPL
