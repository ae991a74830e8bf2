#pragma once

#include <cstddef>
#include <string>

#include "engine/services/web_request.h"

namespace dash {

// WebRequest over libcurl. Only http and https, no redirects followed (a 3xx comes back as it
// is), no signals. Each Get uses its own handle, so any number of threads may call it.
class CurlWebRequest final : public WebRequest {
 public:
  // A reply longer than this ends the transfer with an error instead of filling the memory.
  static constexpr size_t kMaxBodyBytes = size_t{16} << 20u;

  CurlWebRequest();

 protected:
  WebResponse DoGet(const std::string& url, const WebTimeouts& timeouts) override;
};

}  // namespace dash
