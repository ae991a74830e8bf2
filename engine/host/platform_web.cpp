#include "engine/host/platform.h"

#include "engine/services/browser_address_opener.h"
#include "engine/services/browser_web_request.h"
#include "engine/store/web_store.h"

namespace dash::platform {

// The page has one save, whatever the folder: the browser keeps it per site.
OpenResult OpenSave(const std::filesystem::path&) { return WebStore::Open(); }

std::shared_ptr<WebRequest> MakeWebRequest() { return std::make_shared<BrowserWebRequest>(); }

std::shared_ptr<AddressOpener> MakeAddressOpener() {
  return std::make_shared<BrowserAddressOpener>();
}

}  // namespace dash::platform
