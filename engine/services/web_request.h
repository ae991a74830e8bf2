#pragma once

#include <string>

namespace dash {

struct WebTimeouts {
  int connectMs = 2000;
  int totalMs = 5000;
};

struct WebResponse {
  bool ok = false;  // the transfer completed; a 404 is still ok
  int status = 0;   // the HTTP status, or 0 when none arrived
  std::string body;
  std::string error;  // why the transfer did not complete, "" when ok
};

// Blocking HTTP GET for small things (news, a version check). Call it off the game thread.
class WebRequest {
 public:
  virtual ~WebRequest() = default;

  WebResponse Get(const std::string& url, WebTimeouts timeouts = {}) {
    return DoGet(url, timeouts);
  }

 protected:
  virtual WebResponse DoGet(const std::string& url, const WebTimeouts& timeouts) = 0;
};

}  // namespace dash
