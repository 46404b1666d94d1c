#include "tables/StaticMantisEvent.h"

//@@IMPL
