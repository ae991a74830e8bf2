#pragma once

#include <memory>

namespace dash {

// Lets others notice that its owner has gone without keeping it alive: they hold Watch()'s weak
// pointer and skip their work once it has expired.
class OwnerLife {
 public:
  OwnerLife() = default;
  OwnerLife(const OwnerLife&) = delete;
  OwnerLife& operator=(const OwnerLife&) = delete;

  std::weak_ptr<void> Watch() const { return token_; }
  void Expire() { token_.reset(); }
  bool Expired() const { return !token_; }

 private:
  std::shared_ptr<char> token_ = std::make_shared<char>();
};

}  // namespace dash
