#pragma once

// The player model. Does not yet load, build, repair or save anything; the first access only
// notes whether the design tables were there to build a new game from.
class UserModel {
  public:
    static UserModel& Instance();
    // Subscribes the model to its routes and runs its start-up repair and daily reset.
    void Init();

    bool mBuiltFromTables = false;
};
