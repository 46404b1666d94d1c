#include "services/NetConfigManager.h"

void NetConfigManager::Init() {}
