#pragma once
#include <stdexcept>
#include <string>

// A broken shipped table: names the file, the line (1-based, as an editor counts) and the column, so
// the designer can find the cell. Thrown while the tables load; the start sequence reports it.
class TableDataError : public std::runtime_error {
  public:
    TableDataError(const std::string& file, int line, const std::string& column, const std::string& problem)
        : std::runtime_error(file + " line " + std::to_string(line) + ", column \"" + column +
                             "\": " + problem),
          mFile(file),
          mLine(line),
          mColumn(column) {}
    // A problem of a whole line (no column).
    TableDataError(const std::string& file, int line, const std::string& problem)
        : std::runtime_error(file + " line " + std::to_string(line) + ": " + problem),
          mFile(file),
          mLine(line) {}
    // A problem of the whole file (line 0, no column).
    TableDataError(const std::string& file, const std::string& problem)
        : std::runtime_error(file + ": " + problem), mFile(file), mLine(0) {}

    const std::string& File() const { return mFile; }
    int Line() const { return mLine; }
    const std::string& Column() const { return mColumn; }

  private:
    std::string mFile;
    int mLine;
    std::string mColumn;
};
