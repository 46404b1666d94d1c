#include "tables/StaticSignIn.h"

//@@IMPL
