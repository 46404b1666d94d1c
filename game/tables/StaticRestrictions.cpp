#include "tables/StaticRestrictions.h"

//@@IMPL
