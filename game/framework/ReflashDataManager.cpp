#include "framework/ReflashDataManager.h"

void ReflashDataManager::Init() {}
