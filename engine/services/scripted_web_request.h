#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "engine/services/web_request.h"

namespace dash {

// A WebRequest for tests: answers with the queued responses in order and remembers each URL
// asked. With the queue empty it answers a failed transfer.
class ScriptedWebRequest final : public WebRequest {
 public:
  void Enqueue(WebResponse response);
  std::vector<std::string> requested_urls() const;
  size_t remaining() const;

 protected:
  WebResponse DoGet(const std::string& url, const WebTimeouts& timeouts) override;

 private:
  mutable std::mutex mutex_;
  std::deque<WebResponse> responses_;
  std::vector<std::string> requestedUrls_;
};

}  // namespace dash
