/*
 * Plays back queued responses first in, first out and logs the URLs; one mutex guards both lists,
 * so test and requesting threads may overlap.
 */
#include "engine/services/scripted_web_request.h"

namespace dash {

void ScriptedWebRequest::Enqueue(WebResponse response) {
  std::lock_guard lock(mutex_);
  responses_.push_back(std::move(response));
}

// Copies under the lock, so the caller's list is unaffected by later requests.
std::vector<std::string> ScriptedWebRequest::requested_urls() const {
  std::lock_guard lock(mutex_);
  return requestedUrls_;
}

size_t ScriptedWebRequest::remaining() const {
  std::lock_guard lock(mutex_);
  return responses_.size();
}

WebResponse ScriptedWebRequest::DoGet(const std::string& url, const WebTimeouts&) {
  std::lock_guard lock(mutex_);
  requestedUrls_.push_back(url);
  if (responses_.empty()) {
    WebResponse none;
    none.error = "no scripted response left for " + url;
    return none;
  }
  WebResponse next = std::move(responses_.front());
  responses_.pop_front();
  return next;
}

}  // namespace dash
