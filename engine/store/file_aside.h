#pragma once

#include <ctime>
#include <filesystem>
#include <string>

namespace dash {

// Moves an unreadable save file out of the way without deleting it, so it can still be sent in
// or repaired by hand.
class FileAside {
 public:
  struct Result {
    bool moved = false;
    std::filesystem::path aside;  // where the file went
    std::string error;            // why it could not be moved
  };

  // `<file>.corrupt-YYYYMMDD-HHMMSS` in local time, then -1, -2 ... until no file of that name
  // (or its -wal / -shm) exists.
  static std::filesystem::path ChooseName(const std::filesystem::path& file, std::time_t when);

  // Moves `file` and its -wal / -shm (when present) to ChooseName(file, when).
  static Result Move(const std::filesystem::path& file, std::time_t when);
};

}  // namespace dash
