#pragma once

#include "engine/core/behaviour.h"

namespace dash::game {

// A puff of smoke that lets nothing out: it shares the smoke's clip, whose release call does
// nothing here.
class DumbSmoke : public Behaviour {
 public:
  void InitClone();

  DASH_MESSAGES()
};

}  // namespace dash::game
