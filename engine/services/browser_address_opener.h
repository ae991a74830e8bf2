#pragma once

#include "engine/services/address_opener.h"

namespace dash {

// Opens the page in a new browser tab. Browsers allow that shortly after a tap, which is when
// the game asks.
class BrowserAddressOpener final : public AddressOpener {
 public:
  bool Open(const std::string& url) override;
};

}  // namespace dash
