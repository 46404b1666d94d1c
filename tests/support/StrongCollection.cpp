/*
 * Creates mantises in a loop and adds each through the model's own call.
 */
#include "support/StrongCollection.h"

#include <string>

#include "model/UserModel.h"

namespace testing_support {

void AddStrongCollection(UserModel& model) {
    for (int i = 0; i < 12; ++i) {
        MantisBaseInfo mantis;
        // The ids cycle through Mantis20, 19, 18 and 17, three of each.
        mantis.ID = "Mantis" + std::to_string(20 - i % 4);
        mantis.extraZiZhi = 300;
        model.AddMyMantis(mantis, MantisPlace::Breed);
    }
}

}  // namespace testing_support
