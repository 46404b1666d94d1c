#include "tables/StaticPublicAttribute.h"

//@@IMPL
