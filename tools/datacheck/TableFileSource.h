#pragma once
#include <string>

// Reads table texts straight from an asset folder: "CSV/Chapter" is <root>/CSV/Chapter.csv. A
// missing file gives an empty text, as a missing asset does in the game.
class TableFileSource {
  public:
    explicit TableFileSource(std::string root) : mRoot(std::move(root)) {}
    std::string operator()(const std::string& assetPath) const;

  private:
    std::string mRoot;
};
