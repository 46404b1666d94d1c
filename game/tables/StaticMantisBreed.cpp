#include "tables/StaticMantisBreed.h"

//@@IMPL
