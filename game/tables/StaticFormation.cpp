#include "tables/StaticFormation.h"

//@@IMPL
