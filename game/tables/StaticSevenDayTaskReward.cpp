#include "tables/StaticSevenDayTaskReward.h"

//@@IMPL
