#include "tables/StaticChapterParagraph.h"

//@@IMPL
