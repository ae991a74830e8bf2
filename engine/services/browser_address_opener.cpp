/*
 * Hands a web address to the browser's window.open; only an exception there counts as failure.
 */
#include "engine/services/browser_address_opener.h"

#include <emscripten.h>

#include "engine/services/web_address.h"

// clang-format off
EM_JS(int, dash_open_tab, (const char* url), {
  try {
    // With noopener this returns null even when a tab opens, so the result is not looked at.
    window.open(UTF8ToString(url), '_blank', 'noopener');
    return 1;
  } catch (e) {
    return 0;
  }
});
// clang-format on

namespace dash {

bool BrowserAddressOpener::Open(const std::string& url) {
  if (!IsWebAddress(url)) return false;
  return dash_open_tab(url.c_str()) != 0;
}

}  // namespace dash
