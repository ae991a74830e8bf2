#include "engine/host/platform.h"

#include <emscripten.h>

#include <cstdlib>

#include "engine/services/browser_address_opener.h"
#include "engine/services/browser_web_request.h"
#include "engine/store/web_store.h"

// The settings file's text is kept by the page beside the save (web/page.js), read before main().
// clang-format off
EM_JS(char*, dash_settings_text, (), { return Module.dashSave.copyOut(Module.dashSave.settings); });
EM_JS(void, dash_settings_put, (const char* data, int length), {
  Module.dashSave.putSettings(UTF8ToString(data, length));
});
// clang-format on

namespace dash::platform {

// The page has one save, whatever the folder: the browser keeps it per site.
OpenResult OpenSave(const std::filesystem::path&) { return WebStore::Open(); }

SettingsFile::Backing SettingsBacking(const std::filesystem::path&) {
  SettingsFile::Backing b;
  b.read = [] {
    char* text = dash_settings_text();
    std::string out = text ? text : "";
    std::free(text);
    return out;
  };
  b.write = [](const std::string& text, std::string*) {
    dash_settings_put(text.data(), static_cast<int>(text.size()));
    return true;
  };
  return b;
}

std::shared_ptr<WebRequest> MakeWebRequest() { return std::make_shared<BrowserWebRequest>(); }

std::shared_ptr<AddressOpener> MakeAddressOpener() {
  return std::make_shared<BrowserAddressOpener>();
}

}  // namespace dash::platform
