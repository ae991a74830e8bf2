#pragma once

#include "engine/core/behaviour.h"

namespace dash::game {

// The spinning blade box: every live enemy it touches dies to a kunai's ring.
class MurlSwordBox : public Behaviour {
 public:
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace dash::game
