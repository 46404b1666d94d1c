#include "tables/StaticAdsCountReward.h"

//@@IMPL
