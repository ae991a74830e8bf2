/*
 * Logs each address before judging it, so refused ones are recorded too.
 */
#include "engine/services/recording_address_opener.h"

#include "engine/services/web_address.h"

namespace dash {

bool RecordingAddressOpener::Open(const std::string& url) {
  requestedUrls_.push_back(url);
  return !fails_ && IsWebAddress(url);
}

}  // namespace dash
