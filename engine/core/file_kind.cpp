/*
 * Turns the type of whatever is at a path into a short phrase, or an empty string when nothing
 * stands in the way.
 */
#include "engine/core/file_kind.h"

namespace dash {

std::string NotARegularFile(const std::filesystem::path& path, bool follow_links) {
  namespace fs = std::filesystem;
  // With an error code a failed query does not throw; its type is none or not_found, which yields
  // "".
  std::error_code error;
  // status() looks through a link to its target, so the symlink case is reached only through
  // symlink_status().
  const fs::file_status status =
      follow_links ? fs::status(path, error) : fs::symlink_status(path, error);
  switch (status.type()) {
    case fs::file_type::regular:
    case fs::file_type::not_found:
    case fs::file_type::none:
      return "";
    case fs::file_type::fifo:
      return "a named pipe";
    case fs::file_type::character:
    case fs::file_type::block:
      return "a device";
    case fs::file_type::socket:
      return "a socket";
    case fs::file_type::directory:
      return "a folder";
    case fs::file_type::symlink:
      return "a symbolic link";
    default:
      return error ? "" : "not a regular file";
  }
}

}  // namespace dash
