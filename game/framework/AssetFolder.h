#pragma once
#include <string>

// Where the game's assets are: beside the program in the installed layout
// (<prefix>/bin/mantis-farm with <prefix>/share/mantis-farm/), else the folder the build was made
// from. Looked up once.
class AssetFolder {
  public:
    // The folder found; the build's folder when none holds the assets (Error then says so).
    static const std::string& Root();
    // Empty when the assets were found; otherwise a message naming every folder looked in.
    static const std::string& Error();
};
