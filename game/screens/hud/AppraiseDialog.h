#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "screens/main/ClosableDialog.h"

namespace engine {
class InputField;
}

// The feedback form: sends the player's text to the developer's service, at most once a minute.
class AppraiseDialog : public ClosableDialog {
  public:
    static constexpr size_t kMaxUnits = 200;
    static constexpr int64_t kCommitIntervalMs = 60000;

    static const engine::FieldTable& Fields();

    void ButtonClick(const std::string& parameter);
    // Length of a UTF-8 text in UTF-16 units.
    static size_t Utf16Length(const std::string& text);

    engine::Handle<engine::InputField> mInput;
    // The last successful commit of this run (network time, ms; 0 before any).
    static inline int64_t mLastCommitTime = 0;

  private:
    void Commit();
    // Whether the text may be sent now; tips the reason when not.
    static bool CanCommit(const std::string& text);
    bool mIsSending = false;
};
