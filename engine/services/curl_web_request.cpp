/*
 * Performs each GET as one blocking transfer on a fresh libcurl easy handle. libcurl's
 * process-wide setup runs once, and its stored result is checked before a handle is made. During
 * curl_easy_perform, AppendBody gathers the reply in a Download on DoGet's stack. Afterwards the
 * curl code, the HTTP status and the too_large flag are turned into a WebResponse.
 */
#include "engine/services/curl_web_request.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "engine/services/web_address.h"

namespace dash {
namespace {

// Threads that arrive during the first call wait for it, and later ones read the stored result. A
// failed setup is therefore not tried again.
CURLcode GlobalInitResult() {
  static std::once_flag once;
  static CURLcode result = CURLE_FAILED_INIT;
  std::call_once(once, [] { result = curl_global_init(CURL_GLOBAL_DEFAULT); });
  return result;
}

struct Download {
  std::string body;
  bool too_large = false;
};

// curl calls this for each piece of the reply as it arrives. The size is tested before appending,
// so body never passes the limit: with exactly 16 MiB held, one more byte ends the transfer.
size_t AppendBody(char* data, size_t size, size_t count, void* user) {
  auto* download = static_cast<Download*>(user);
  const size_t bytes = size * count;
  if (download->body.size() + bytes > CurlWebRequest::kMaxBodyBytes) {
    download->too_large = true;
    return 0;  // makes curl stop with CURLE_WRITE_ERROR
  }
  download->body.append(data, bytes);
  return bytes;
}

WebResponse Failure(std::string error) {
  WebResponse response;
  response.error = std::move(error);
  return response;
}

}  // namespace

CurlWebRequest::CurlWebRequest() { GlobalInitResult(); }

WebResponse CurlWebRequest::DoGet(const std::string& url, const WebTimeouts& timeouts) {
  if (!IsWebAddress(url)) {
    return Failure("refused " + url + ": only http:// and https:// addresses are fetched");
  }
  if (GlobalInitResult() != CURLE_OK) {
    return Failure(std::string("could not start libcurl: ") +
                   curl_easy_strerror(GlobalInitResult()));
  }
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), curl_easy_cleanup);
  if (!easy) return Failure("could not start libcurl");

  Download download;
  char detail[CURL_ERROR_SIZE] = {};
  CURL* handle = easy.get();
  curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, detail);
  // Timeouts must not raise SIGALRM in a game that has its own threads and handlers.
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  // libcurl takes 0 as "use the default" here and as "no limit" for the total below, so zero and
  // negative values become 1 ms.
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS,
                   static_cast<long>(std::max(1, timeouts.connectMs)));
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(1, timeouts.totalMs)));
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, AppendBody);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &download);
  curl_easy_setopt(handle, CURLOPT_USERAGENT, "dashblade");

  const CURLcode code = curl_easy_perform(handle);
  WebResponse response;
  // Read even after a failed transfer: a reply cut off halfway can carry status 200 and a partial
  // body with ok false.
  long status = 0;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
  response.status = static_cast<int>(status);
  response.ok = code == CURLE_OK;
  response.body = std::move(download.body);
  if (!response.ok) {
    // curl does not fill detail for every error; it starts out empty, which selects the general
    // text for the code.
    const std::string reason = detail[0] != '\0' ? detail : curl_easy_strerror(code);
    if (download.too_large) {
      response.error =
          "reply from " + url + " was larger than " + std::to_string(kMaxBodyBytes >> 20u) + " MiB";
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
      response.error = "timeout: " + reason;
    } else {
      response.error = reason;
    }
  }
  return response;
}

}  // namespace dash
