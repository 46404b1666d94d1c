#include "tables/StaticMantisGrows.h"

//@@IMPL
