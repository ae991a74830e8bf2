#pragma once

#include "game/fighter/attack_script.h"

namespace dash::game {

// The strike of a fighter with a speed stance: while `isOnFastState` every tap is a long, fast dash
// ("FastMove") that ends in a strike; otherwise the ordinary strike.
class FennickAttackControl : public AttackScript {
 public:
  bool isOnFastState = false;

  void AttackLeft() override;
  void AttackRight() override;

 private:
  void FastDash(const std::string& side);
};

}  // namespace dash::game
