#include "model/UserModel.h"

#include "engine/core/Resettable.h"
#include "tables/StaticDataInterface.h"

namespace {
UserModel* Create() {
    auto* model = new UserModel();
    model->mBuiltFromTables = StaticDataInterface::Configs.GetCount() > 0;
    return model;
}
}  // namespace

UserModel& UserModel::Instance() {
    static UserModel** slot = [] {
        auto** s = new UserModel*(nullptr);
        engine::RegisterReset([s] {
            delete *s;
            *s = nullptr;
        });
        return s;
    }();
    if (!*slot) *slot = Create();
    return **slot;
}

void UserModel::Init() {}
