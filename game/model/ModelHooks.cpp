/*
 * Connects the player model's hooks to the real rules, keeping those dependencies out of the
 * header.
 */
#include "model/ModelHooks.h"

#include "engine/core/Resettable.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/UserModel.h"

// A reset assigns fresh defaults into the same object, so references already held stay valid and
// replaced hooks are undone.
ModelHooks& ModelHooks::Instance() {
    static ModelHooks* hooks = [] {
        auto* h = new ModelHooks();
        engine::RegisterReset([h] { *h = ModelHooks(); });
        return h;
    }();
    return *hooks;
}

ModelHooks::ModelHooks()
    : execTaskEvent([](TaskType type, int64_t times, int condition) {
          GameFunction::ExecTaskEvent(type, static_cast<int>(times), condition);
      }),
      addTrainEvent([] { UserModel::Instance().AddTrainEvent(); }),
      mantisByFinialZiZhi([](int count) {
          // Hands out uids in the order received, so callers hold no pointers to mantis records.
          std::vector<int64_t> uids;
          for (const MyMantisInfo* mantis : GameFunction::GetMantisByFinialZiZhi(count))
              uids.push_back(mantis->uid);
          return uids;
      }),
      generateEgg(
          [](int64_t uid1, int64_t uid2, int slotIndex) { ApiHelper::GenerateEgg(uid1, uid2, slotIndex); }) {}
