/*
 * Fetches a page with a blocking XMLHttpRequest in JavaScript and passes the status and text back
 * through the WebAssembly heap. DoGet then files the text by status: nonzero makes it the body,
 * zero the error.
 */
#include "engine/services/browser_web_request.h"

#include <emscripten.h>

#include <cstdlib>

#include "engine/services/web_address.h"

// Returns the body (or the error) as malloc'd UTF-8; *status is 0 when no reply came.
// clang-format off
EM_JS(char*, dash_web_get, (const char* url, int* status), {
  var text;
  try {
    var request = new XMLHttpRequest();
    request.open('GET', UTF8ToString(url), false);
    request.send();
    // status is a byte address while HEAP32 is indexed in four-byte ints, so address 1024 becomes
    // element 256.
    HEAP32[status >> 2] = request.status;
    text = request.status ? request.responseText : 'no reply';
  } catch (e) {
    HEAP32[status >> 2] = 0;
    text = String(e && e.message || e);
  }
  var size = lengthBytesUTF8(text) + 1;
  var out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});
// clang-format on

namespace dash {

WebResponse BrowserWebRequest::DoGet(const std::string& url, const WebTimeouts&) {
  WebResponse response;
  if (!IsWebAddress(url)) {
    response.error = "not a web address";
    return response;
  }
  int status = 0;
  char* text = dash_web_get(url.c_str(), &status);
  std::string body = text ? text : "";
  // The JavaScript side allocated this with _malloc and keeps no hold on it; body already has its
  // own copy.
  std::free(text);
  response.status = status;
  response.ok = status != 0;
  (response.ok ? response.body : response.error) = std::move(body);
  return response;
}

}  // namespace dash
