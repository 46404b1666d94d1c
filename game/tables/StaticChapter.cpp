#include "tables/StaticChapter.h"

//@@IMPL
