#include "tables/StaticDrawCardList.h"

//@@IMPL
