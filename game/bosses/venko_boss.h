#pragma once

#include "game/bosses/boss.h"

namespace dash::game {

// The bomb thrower's boss body: it stands still until its entrance clip is over, then walks in
// and fights like any boss.
class VenkoBoss : public Boss {
 public:
  void Update() override;

  // The end of the entrance clip.
  void Appear();
  void FinishAttack();

  bool appeared() const { return hasAppear_; }

  DASH_MESSAGES()

 private:
  bool hasAppear_ = false;
};

}  // namespace dash::game
