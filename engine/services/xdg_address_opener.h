#pragma once

#include <string>

#include "engine/services/address_opener.h"

namespace dash {

// Opens addresses with the desktop's opener program. The URL goes to it as one argv entry, never
// through a shell, and the child is reaped on a detached thread so Open() returns at once and no
// SIGCHLD handler is needed.
class XdgAddressOpener final : public AddressOpener {
 public:
  // `program` is looked up in PATH unless it holds a '/'.
  explicit XdgAddressOpener(std::string program = "xdg-open");

  bool Open(const std::string& url) override;

 private:
  std::string program_;
};

}  // namespace dash
