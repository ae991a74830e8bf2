#pragma once

#include <filesystem>
#include <string_view>

namespace dash {

// Where the game keeps its save file: $XDG_DATA_HOME/dashblade, else
// $HOME/.local/share/dashblade, else ./dashblade-data. Unset, empty and relative values are
// skipped, as the XDG base directory rules ask.
std::filesystem::path DefaultDataFolder();

// The same choice from given values (null = unset), so it can be checked without touching the
// environment.
std::filesystem::path DataFolderFor(const char* xdg_data_home, const char* home);

}  // namespace dash
