#pragma once

#include "engine/services/web_request.h"

namespace dash {

// WebRequest through the browser. The interface blocks and the page has no threads, so it is a
// synchronous XMLHttpRequest: the browser applies its own timeouts (it allows none of ours on a
// blocking request) and the server must allow the page's origin.
class BrowserWebRequest final : public WebRequest {
 protected:
  WebResponse DoGet(const std::string& url, const WebTimeouts& timeouts) override;
};

}  // namespace dash
