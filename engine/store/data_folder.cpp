/*
 * Picks the save folder from two environment values, taking the first that is an absolute path and
 * otherwise a folder under the working directory; the path is only computed, not created.
 */
#include "engine/store/data_folder.h"

#include <cstdlib>

namespace dash {
namespace {

bool UsableBase(const char* value) {
  // The null test has to come first, since a null pointer can be neither indexed nor turned into a
  // path.
  return value != nullptr && value[0] != '\0' && std::filesystem::path(value).is_absolute();
}

}  // namespace

std::filesystem::path DataFolderFor(const char* xdg_data_home, const char* home) {
  if (UsableBase(xdg_data_home)) return std::filesystem::path(xdg_data_home) / "dashblade";
  if (UsableBase(home)) return std::filesystem::path(home) / ".local" / "share" / "dashblade";
  return std::filesystem::path(".") / "dashblade-data";
}

std::filesystem::path DefaultDataFolder() {
  return DataFolderFor(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

}  // namespace dash
