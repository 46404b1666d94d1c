#pragma once

class UserModel;

namespace testing_support {

// Adds twelve mantises of the strongest species at a high aptitude to the model's breeding area,
// beside whatever it owns: a collection that wins the early main-line levels and duels under the
// fixed seeds the program tests use.
void AddStrongCollection(UserModel& model);

}  // namespace testing_support
