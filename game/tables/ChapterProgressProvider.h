#pragma once

// Tells the tables how far the player has come on the main line (the next chapter to win), without
// the tables knowing the player model.
class ChapterProgressProvider {
  public:
    virtual ~ChapterProgressProvider() = default;
    virtual int GetCurrentChapterID() const = 0;
};
