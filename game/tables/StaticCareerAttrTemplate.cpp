#include "tables/StaticCareerAttrTemplate.h"

//@@IMPL
