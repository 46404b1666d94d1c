#include "tables/StaticDrawCard.h"

//@@IMPL
