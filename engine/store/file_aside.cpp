/*
 * Renames a save file and its side files to a fresh time-stamped name. Move asks ChooseName for a
 * name that is free for the file and both side files, renames the main file, then each side file
 * it finds, and stops at the first failure.
 */
#include "engine/store/file_aside.h"

#include <array>
#include <string_view>

namespace dash {
namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 2> kSideFiles = {"-wal", "-shm"};

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
  fs::path result = file;
  result += std::string(suffix);
  return result;
}

bool Taken(const fs::path& candidate) {
  std::error_code error;
  // symlink_status looks at the link itself, so even a link whose target is gone counts as taken.
  if (fs::exists(fs::symlink_status(candidate, error))) return true;
  for (std::string_view side : kSideFiles) {
    if (fs::exists(fs::symlink_status(WithSuffix(candidate, side), error))) return true;
  }
  return false;
}

}  // namespace

fs::path FileAside::ChooseName(const fs::path& file, std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  std::array<char, 32> stamp{};
  std::strftime(stamp.data(), stamp.size(), "%Y%m%d-%H%M%S", &local);

  const fs::path base = WithSuffix(file, std::string(".corrupt-") + stamp.data());
  fs::path candidate = base;
  for (int attempt = 1; Taken(candidate); ++attempt) {
    // The number is added to base, not to the last candidate: a taken x.corrupt-20300102-030405
    // leads to the same name with -1, then -2, never -1-2.
    candidate = WithSuffix(base, "-" + std::to_string(attempt));
  }
  return candidate;
}

FileAside::Result FileAside::Move(const fs::path& file, std::time_t when) {
  Result result;
  result.aside = ChooseName(file, when);
  std::error_code error;
  fs::rename(file, result.aside, error);
  if (error) {
    result.error = error.message();
    return result;
  }
  for (std::string_view side : kSideFiles) {
    const fs::path side_file = WithSuffix(file, side);
    if (!fs::exists(fs::symlink_status(side_file, error))) continue;
    fs::rename(side_file, WithSuffix(result.aside, side), error);
    if (error) {
      // A -wal left behind would be replayed into the next save file at this name.
      result.error = side_file.string() + ": " + error.message();
      return result;
    }
  }
  // A failed side file returns before this, with moved still false although the main file already
  // sits at aside.
  result.moved = true;
  return result;
}

}  // namespace dash
