#include "tables/StaticMantisBodyParts.h"

//@@IMPL
