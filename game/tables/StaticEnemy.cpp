#include "tables/StaticEnemy.h"

//@@IMPL
