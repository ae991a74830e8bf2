#pragma once

#include <string_view>

namespace dash {

// True for an http:// or https:// address (scheme in any case) with a host and no control
// characters. Everything the game fetches or opens passes through here, so a link from a
// server can never become file://, javascript: or an option to a program.
bool IsWebAddress(std::string_view url);

}  // namespace dash
