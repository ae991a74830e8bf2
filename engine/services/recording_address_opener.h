#pragma once

#include <string>
#include <vector>

#include "engine/services/address_opener.h"

namespace dash {

// An AddressOpener for tests: remembers every address asked and answers as the real one would
// (false for anything but http/https), or false for all once told to fail.
class RecordingAddressOpener final : public AddressOpener {
 public:
  bool Open(const std::string& url) override;

  const std::vector<std::string>& requested_urls() const { return requestedUrls_; }
  void set_fails(bool fails) { fails_ = fails; }

 private:
  std::vector<std::string> requestedUrls_;
  bool fails_ = false;
};

}  // namespace dash
