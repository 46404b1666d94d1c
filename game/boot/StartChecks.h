#pragma once
#include <optional>
#include <string>

// What the start sequence checks before the player model loads, and what it tells the player: the
// game can only be played when it can be saved, and a damaged preference store is told.
class StartChecks {
  public:
    // Why nothing could be saved (the data folder or the preference store cannot be written); none
    // when saving works.
    static std::optional<std::string> CannotSave();
    // What became of a damaged preference store, as the first line of a message; "" when it was
    // sound.
    static std::string DamagedStoreNote();
    // The pop-up after the model loaded from a damaged preference store: restored from the backup
    // file or started anew; "" when the store was sound.
    static std::string RecoveryMessage();
};
