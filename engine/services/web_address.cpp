/*
 * Judges an address by its text alone: control characters, scheme, then the first character of the
 * host.
 */
#include "engine/services/web_address.h"

#include <array>

namespace dash {
namespace {

// Only text is lowered, so prefix must already be lower case.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool IsWebAddress(std::string_view url) {
  for (char c : url) {
    // Where char is signed, UTF-8 bytes from 0x80 up are negative and would otherwise test as
    // below 0x20.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) return false;
  }
  constexpr std::array<std::string_view, 2> kSchemes = {"http://", "https://"};
  for (std::string_view scheme : kSchemes) {
    if (!StartsWithIgnoringCase(url, scheme)) continue;
    const std::string_view rest = url.substr(scheme.size());
    return !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#';
  }
  return false;
}

}  // namespace dash
