#include "services/SDKManager.h"

engine::Routine SDKManager::Init() {
    co_return;
}
