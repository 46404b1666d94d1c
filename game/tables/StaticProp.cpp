#include "tables/StaticProp.h"

//@@IMPL
