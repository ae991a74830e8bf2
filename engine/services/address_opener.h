#pragma once

#include <string>

namespace dash {

// Shows a web page to the player in their browser (store page, privacy policy).
class AddressOpener {
 public:
  virtual ~AddressOpener() = default;

  // False when the address is not http(s) or nothing could be started. True means a browser
  // was asked, not that the page loaded.
  virtual bool Open(const std::string& url) = 0;
};

}  // namespace dash
